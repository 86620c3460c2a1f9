#include "game/common/battleResults.h"

#include "tests/game/common/screenTest.h"
#include "ui/widgets/maskLayer.h"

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

// The bandit fight's page, won or lost, lies over a mask that darkens the battle to 0.9.
TEST_F(BattleResults, TheBanditFightsResultLiesOverAMaskOfNineTenths) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        const Group bandit = gameUiMod2::showExpressBattleResult({.isWinner = won});
        const auto mask = bandit->child(0).as<uiMod::MaskObject>();
        ASSERT_TRUE(mask);
        EXPECT_NEAR(mask->alpha, 0.9, 0.001);
        display::remove(bandit);
    }
}
