/*
 * Plays the mystery battle's result screen and checks its art, its awards and when a touch closes
 * it. The finish listener is the fixture's counter, so the number of calls tells whether and how
 * often the screen closed. Timing matters: a touch counts only after the opening sequence, which
 * the tests let pass with a wait of 3000 ms.
 */
#include <set>

#include "game/common/mysteryBattleResult.h"
#include "tests/game/common/screenTest.h"

namespace {

class MysteryResult : public CommonScreenTest {
protected:
    void TearDown() override {
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }

    static void touchOnce() {
        input::postTouch(TouchPhase::began, {HALF_W, 200});
        input::postTouch(TouchPhase::ended, {HALF_W, 200});
        wait(20ms);
    }
};

// Without a verdict the attack counts as won: the win art, then the awards three to a row under their heading.
TEST_F(MysteryResult, AnAbsentVerdictIsAWinAndItsAwardsStandThreeToARow) {
    table("TcItemNumeric", R"([{"ItemId": 31, "Name": "银两箱"}])");
    BattleResult result;
    // Four awards are one more than a row holds, so they must stand as 3 + 1. Sharing one item
    // lets a single name find them all.
    result.AwardsList = Awards(4, Award{enums::goodsType::VALUE_ITEM, 31, 2});
    gameUiMod2::showAllnMysteryBattleResult({.battleResult = result, .finishListener = counter()});
    wait(3000ms);
    EXPECT_TRUE(isShown("alln_mystery_result_win_shield"));
    EXPECT_FALSE(isShown("alln_mystery_result_lose_shield"));
    EXPECT_TRUE(isShown("● 战斗奖励"));
    std::vector<Point> names;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == "银两箱") names.push_back(item.bounds.center());
    }
    ASSERT_EQ(names.size(), 4u);
    std::set<double> rows;
    // Rounding makes names whose heights differ by a tiny fraction count as one row.
    for (const auto& name : names) rows.insert(std::round(name.y));
    EXPECT_EQ(rows.size(), 2u);
    touchOnce();
    // The second touch shows that a closing screen does not call its listener again.
    touchOnce();
    wait(300ms);
    EXPECT_EQ(calls, 1) << "closed once";
}

TEST_F(MysteryResult, ALossShowsTheLossArtAndATouchDuringTheSequenceDoesNothing) {
    BattleResult result;
    result.isWinner = 0;
    gameUiMod2::showAllnMysteryBattleResult({.battleResult = result, .finishListener = counter()});
    // The touch comes about 300 ms in, and the count is read about 320 ms later, with the sequence
    // still going.
    wait(300ms);
    touchOnce();
    wait(300ms);
    EXPECT_EQ(calls, 0) << "the sequence is still running";
    wait(3000ms);
    EXPECT_TRUE(isShown("alln_mystery_result_lose_shield"));
    EXPECT_FALSE(isShown("alln_mystery_result_win_shield"));
    EXPECT_FALSE(isShown("● 战斗奖励")) << "no awards, no heading";
    touchOnce();
    wait(300ms);
    EXPECT_EQ(calls, 1);
}

}  // namespace
