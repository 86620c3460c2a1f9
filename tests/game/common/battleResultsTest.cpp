#include "game/common/battleResults.h"

#include "tests/game/common/screenTest.h"

using BattleResults = CommonScreenTest;

// The plain result goes at the first touch, a press being enough; the bandit fight's goes only at a tap.
TEST_F(BattleResults, ThePlainResultGoesAtAPressAndTheBanditFightsAtATap) {
    const Group plain = gameUiMod::battleResult_simpleView({.isWinner = true, .finishListener = counter()});
    wait(300ms);
    input::postTouch(TouchPhase::began, {HALF_W, 100});
    wait(250ms);
    EXPECT_TRUE(plain->isRemoved());
    EXPECT_EQ(calls, 1);
    input::postTouch(TouchPhase::ended, {HALF_W, 100});
    wait(20ms);

    const Group bandit = gameUiMod2::showExpressBattleResult({.isWinner = true, .finishListener = counter()});
    wait(300ms);
    input::postTouch(TouchPhase::began, {HALF_W, 100});
    wait(250ms);
    EXPECT_FALSE(bandit->isRemoved());
    input::postTouch(TouchPhase::ended, {HALF_W, 100});
    wait(20ms);
    EXPECT_TRUE(bandit->isRemoved());
    EXPECT_EQ(calls, 2);
}
