#include "game/common/costDialog.h"

#include "core/runtime/runtime.h"
#include "tests/game/common/screenTest.h"

using CostDialog = CommonScreenTest;

// The box holds the two amounts, the question and the buttons, and no rule between them.
TEST_F(CostDialog, HoldsTheAmountsTheQuestionAndTheButtonsAlone) {
    runtime::data::Role.GameGold = 40;
    gameUiMod::showCostGameGoldDialog({.costNum = 50});
    wait(500ms);
    EXPECT_TRUE(isShown("元宝不足,是否前往充值?"));
    EXPECT_TRUE(isShown("当前拥有:"));
    EXPECT_FALSE(isShown("line_1"));
}

// "取   消" and then "确   定" in one frame: the popup goes once, by the cancel, and spends nothing.
TEST_F(CostDialog, TheFirstWayOutIsTheOnlyOne) {
    runtime::data::Role.GameGold = 400;
    int spent = 0;
    gameUiMod::showCostGameGoldDialog({.costNum = 300, .okListener = [&] { ++spent; }, .cancelListener = counter()});
    wait(500ms);
    for (const auto* button : {"取   消", "确   定"}) {
        const auto found = shown(button);
        ASSERT_FALSE(found.empty()) << button;
        const Point at = found.front()->contentBounds().center();
        input::postTouch(TouchPhase::began, at);
        input::postTouch(TouchPhase::ended, at);
    }
    wait(10ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(spent, 0);
    EXPECT_FALSE(isShown("花费:"));
}
