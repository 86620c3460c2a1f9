// The battle's speed control: three steps, x1, x2 and x3, whose playback times are 1, 0.7 and 0.55 of the base.
#include "game/battle/screens/playback.h"
#include "game/battle/screens/speedControl.h"
#include "tests/game/common/screenTest.h"

namespace {

using SpeedControl = CommonScreenTest;

TEST_F(SpeedControl, EachTouchTakesTheNextStepAndAnyOtherSpeedCountsAsTheFirst) {
    battleUiUtils::setPlayMultiple(1);
    battleDialog::createSpeedControl(display::newGroup());
    wait(10ms);
    EXPECT_TRUE(isShown("small_blue_1"));
    const Point corner{40, SCREEN_H - 25};
    for (const double expected : {1 / 0.7, 1 / 0.55, 1.0, 1 / 0.7}) {
        tap(corner);
        EXPECT_NEAR(battleUiUtils::getPlayMultiple(), expected, 1e-12);
    }
    EXPECT_TRUE(isShown("small_blue_2"));
    EXPECT_FALSE(isShown("small_blue_1"));

    battleUiUtils::setPlayMultiple(1.5);
    tap(corner);
    EXPECT_NEAR(battleUiUtils::getPlayMultiple(), 1 / 0.7, 1e-12);
    battleUiUtils::setPlayMultiple(1);
}

}  // namespace
