/*
 * Opens the simple result screen as a defeat, with the losses given as JSON, and checks where the
 * picture and the loss counts stand. One test has losses to list, the other only a zero, and the
 * picture must sit at the same height in both.
 */
#include <algorithm>

#include "game/common/battleResults.h"
#include "tests/game/common/screenTest.h"

namespace {

class SimpleResult : public CommonScreenTest {
protected:
    void TearDown() override {
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }

    static Group open(std::string_view deadStat) {
        const auto result = fromJson<BattleResult>(deadStat);
        return gameUiMod::battleResult_simpleView({.isWinner = false, .battleResult = result});
    }
};

TEST_F(SimpleResult, TheLossesStandTwoToARowByGuardTypeWithoutTheEmptyOnes) {
    open(R"({"dead_stat": {"B": {"3": 5, "1": 2, "2": 0, "5": 4, "4": 1, "6": 7}}})");
    wait(300ms);
    const auto picture = shown("lose");
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_NEAR(picture[0]->localToContent({0, 0}).y, 498, 0.5);
    EXPECT_TRUE(isShown("● 受伤侍卫"));
    std::vector<inspect::Item> counts;
    for (const auto& item : inspect::visibleItems()) {
        if (item.kind == inspect::Item::Kind::text && item.name.find('-') != std::string::npos) counts.push_back(item);
    }
    // Sorts into reading order: the rounded height weighs 10,000 times more than x, so a lower row
    // always comes later. A count at (500, 600) gets 6,000,500 and one at (100, 675) gets
    // 6,750,100.
    std::ranges::sort(counts, {}, [](const inspect::Item& item) {
        return std::round(item.bounds.center().y) * 10000 + item.bounds.center().x;
    });
    std::vector<std::string> names;
    for (const auto& item : counts) names.push_back(item.name.substr(item.name.find('-')));
    // Types 1, 3, 4, 5 and 6 in turn; type 2 lost 0 and is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"-2", "-5", "-1", "-4", "-7"}));
    // Stops here on a wrong number, since the lines below index up to the fifth.
    ASSERT_EQ(counts.size(), 5u);
    EXPECT_NEAR(counts[1].bounds.center().y, counts[0].bounds.center().y, 0.5);
    EXPECT_NEAR(counts[2].bounds.center().y - counts[0].bounds.center().y, 75, 0.5);
    EXPECT_NEAR(counts[4].bounds.center().y - counts[2].bounds.center().y, 75, 0.5);
}

TEST_F(SimpleResult, OnlyEmptyLossesLeaveThePictureAloneAndTheScreenFadesIn) {
    const Group screen = open(R"({"dead_stat": {"B": {"3": 0}}})");
    wait(100ms);
    EXPECT_GT(screen->alpha, 0.2);
    EXPECT_LT(screen->alpha, 0.8);
    wait(120ms);
    EXPECT_DOUBLE_EQ(screen->alpha, 1);
    EXPECT_FALSE(isShown("● 受伤侍卫"));
    const auto picture = shown("lose");
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_NEAR(picture[0]->localToContent({0, 0}).y, 498, 0.5);
}

}  // namespace
