/*
 * Shows the result page of a bandit fight, once won and once lost, and checks its words, colours
 * and award cells. Both tests first name item 31 in the item table, then put it in the battle
 * record, so the cells can be found on screen by that name.
 */
#include <set>

#include "game/common/battleResults.h"
#include "platform/text.h"
#include "tests/game/common/screenTest.h"

namespace {

class BanditResult : public CommonScreenTest {
protected:
    void TearDown() override {
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }

    // Anything but exactly one match is recorded as a failure. With no match an empty object comes
    // back, so callers assert on it before they read its colour or text.
    static Object only(std::string_view ending) {
        const auto found = shown(ending);
        EXPECT_EQ(found.size(), 1u) << ending;
        return found.empty() ? Object{} : found.front();
    }
};

TEST_F(BanditResult, AWinListsTheKillsAwardsThreeToARow) {
    table("TcItemNumeric", R"([{"ItemId": 31, "Name": "银两箱"}])");
    BattleResult result;
    // The parentheses build four copies of one award, one more than a row holds, so a second row
    // has to begin.
    result.AwardsList = Awards(4, Award{enums::goodsType::VALUE_ITEM, 31, 2});
    gameUiMod2::showExpressBattleResult({.isWinner = true, .battleResult = result});
    wait(100ms);
    EXPECT_TRUE(isShown("win"));
    const auto said = only("成功击杀强盗，获得击杀奖励");
    ASSERT_TRUE(said);
    EXPECT_EQ(said->fill, uiMod::getNewColorParams(13));
    EXPECT_EQ(said.as<display::TextObject>()->fontSize(), 30 + addTxtSize);
    const auto heading = only("●  奖励");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->fill, uiMod::getNewColorParams(13));
    std::vector<Point> names;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name != "银两箱") continue;
        names.push_back(item.bounds.center());
        EXPECT_EQ(item.object->fill, uiMod::getNewColorParams(14));
    }
    ASSERT_EQ(names.size(), 4u);
    // The set keeps one height per row in ascending order, so its first entry is the upper row.
    // Three of the four names must share it, which leaves one for the row below.
    std::set<double> rows;
    for (const auto& name : names) rows.insert(name.y);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::ranges::count(names, *rows.begin(), &Point::y), 3);
}

// The record holds two awards here, so the missing heading and names follow from isWinner alone
// and not from an empty list.
TEST_F(BanditResult, ALossShowsNoAwardsEvenWhenTheRecordCarriesThem) {
    table("TcItemNumeric", R"([{"ItemId": 31, "Name": "银两箱"}])");
    BattleResult result;
    result.AwardsList = Awards(2, Award{enums::goodsType::VALUE_ITEM, 31, 2});
    gameUiMod2::showExpressBattleResult({.isWinner = false, .battleResult = result});
    wait(100ms);
    EXPECT_TRUE(isShown("lose"));
    const auto said = only("强盗过于强大,不得不绕路而行。击杀奖励就这样错过了!");
    ASSERT_TRUE(said);
    EXPECT_EQ(said->fill, uiMod::getNewColorParams(14));
    EXPECT_FALSE(isShown("●  奖励"));
    EXPECT_FALSE(isShown("银两箱"));
}

}  // namespace
