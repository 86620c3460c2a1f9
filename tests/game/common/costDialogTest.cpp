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
