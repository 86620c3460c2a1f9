// The battle screen's controls: where the skip button and the speed control stand, and how a skip ends the fight.
#include "game/battle/screens/battleDialog.h"
#include "game/battle/screens/playback.h"
#include "game/battle/screens/speedControl.h"
#include "platform/shapes.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"

namespace {

using BattleScreenControls = CommonScreenTest;

Shared<battleDialog::BattleScreenObject> startedFight(std::optional<BattleResult> result = {}) {
    battleDialog::BattleParams params;
    params.setup.A.armys = {{1, 10, 1}};
    params.setup.B.armys = {{2, 10, 1}};
    params.result = std::move(result);
    const auto screen = battleDialog::create(params);
    screen->start();
    return screen;
}

/// The skip button, once the intro has faded it in.
Image skipButtonOf(const Shared<battleDialog::BattleScreenObject>& screen) {
    for (int frame = 0; frame < 5000; ++frame) {
        for (const Image& image : objectsUnder<display::ImageObject>(screen)) {
            if (image->frame().name.ends_with("btn_ignore_clicked") && image->parent() && image->parent()->alpha == 1) {
                return image;
            }
        }
        engine::step(2ms);
    }
    return {};
}

TEST_F(BattleScreenControls, TheSkipButtonStandsOnTheBottomRightCornerAndFadesTheFightOutAtOnce) {
    for (const auto& [multiple, pause, fade] :
         {std::tuple{1.0, 300, 700}, {10.0 / 7, 210, 490}, {20.0 / 11, 165, 385}}) {
        SCOPED_TRACE(multiple);
        battleUiUtils::setPlayMultiple(multiple);
        const auto screen = startedFight();
        const Image skip = skipButtonOf(screen);
        ASSERT_TRUE(skip);
        const Bounds bounds = skip->contentBounds();
        EXPECT_NEAR(bounds.xMax, SCREEN_W - 10, 0.5);
        EXPECT_NEAR(bounds.yMax, SCREEN_H, 0.5);

        // A skip hides the button at once; after the wait, the screen fades out and goes.
        tap(bounds.center());
        EXPECT_FALSE(skip->isShown());
        wait(Millis(pause - 6));
        EXPECT_DOUBLE_EQ(screen->alpha, 1);
        wait(10ms);
        EXPECT_LT(screen->alpha, 1);
        EXPECT_FALSE(screen->isRemoved());
        wait(Millis(fade - 10));
        EXPECT_FALSE(screen->isRemoved());
        wait(10ms);
        EXPECT_TRUE(screen->isRemoved());
    }
    battleUiUtils::setPlayMultiple(1);
}

TEST_F(BattleScreenControls, WithTheServersResultASkipOpensTheResultAfterHalfASecondOverTheFrozenFight) {
    battleUiUtils::setPlayMultiple(1);
    const auto screen = startedFight(BattleResult{{"B"}});
    const Image skip = skipButtonOf(screen);
    ASSERT_TRUE(skip);
    const std::size_t layers = globalGroup()->numChildren();
    tap(skip->contentBounds().center());
    wait(494ms);
    EXPECT_EQ(globalGroup()->numChildren(), layers);
    wait(10ms);
    EXPECT_GT(globalGroup()->numChildren(), layers);
    wait(2s);
    EXPECT_FALSE(screen->isRemoved());
    EXPECT_DOUBLE_EQ(screen->alpha, 1);
}

// The step's label stands at (15, bottom − 25) and the touch area is an 80 × 50 rectangle in the corner, black at
// 2 %.
TEST_F(BattleScreenControls, TheSpeedControlsTouchAreaFillsTheBottomLeftCorner) {
    battleUiUtils::setPlayMultiple(1);
    const Group control = battleDialog::createSpeedControl(display::newGroup());
    wait(10ms);
    const auto rects = objectsUnder<display::ShapeObject>(control);
    ASSERT_EQ(rects.size(), 1U);
    const Bounds area = rects.front()->contentBounds();
    EXPECT_DOUBLE_EQ(area.xMin, 0);
    EXPECT_DOUBLE_EQ(area.xMax, 80);
    EXPECT_DOUBLE_EQ(area.yMin, SCREEN_H - 50);
    EXPECT_DOUBLE_EQ(area.yMax, SCREEN_H);
    EXPECT_EQ(rects.front()->fill, Color::black(0.02));
    const auto digits = shown("small_blue_1");
    ASSERT_EQ(digits.size(), 1U);
    EXPECT_NEAR(digits.front()->contentBounds().center().y, SCREEN_H - 25, 0.5);
    // The "x" starts at 15 and the step number follows it 28 along.
    EXPECT_NEAR(digits.front()->contentBounds().xMin, 15 + 28, 0.5);
}

}  // namespace
