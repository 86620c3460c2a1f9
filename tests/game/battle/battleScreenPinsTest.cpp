// The battle screen's controls: where the skip button and the speed control stand, and how a skip ends the fight.
#include "game/battle/screens/battleDialog.h"
#include "game/battle/screens/playback.h"
#include "game/battle/screens/speedControl.h"
#include "platform/audio.h"
#include "platform/input.h"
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

// A fight whose defender has nobody ends at its first action: without the server's result the screen starts to fade
// 300 + 400 ms later, over 700 ms, and the music channel is back at full volume; with it, the result opens after
// 500 + 400 ms.
TEST_F(BattleScreenControls, AFightThatEndsByItselfWaitsLongerThanASkip) {
    for (const bool hasResult : {false, true}) {
        SCOPED_TRACE(hasResult);
        battleUiUtils::setPlayMultiple(1);
        globalGroup()->removeChildren();
        battleDialog::BattleParams params;
        params.setup.A.armys = {{1, 0, 1}};
        params.setup.B.armys = {{2, 10, 1}};
        if (hasResult) params.result = BattleResult{{"B"}};
        const auto screen = battleDialog::create(params);
        screen->start();
        // The fight begins as the skip button has faded in.
        ASSERT_TRUE(skipButtonOf(screen));
        const std::size_t layers = globalGroup()->numChildren();
        wait(hasResult ? 890ms : 690ms);
        EXPECT_DOUBLE_EQ(screen->alpha, 1);
        EXPECT_EQ(globalGroup()->numChildren(), layers);
        EXPECT_DOUBLE_EQ(audio::volume(1), 0.6);
        wait(20ms);
        if (hasResult) {
            EXPECT_GT(globalGroup()->numChildren(), layers);
            EXPECT_DOUBLE_EQ(screen->alpha, 1);
        } else {
            EXPECT_LT(screen->alpha, 1);
            EXPECT_DOUBLE_EQ(audio::volume(1), 1);
            wait(700ms);
            EXPECT_TRUE(screen->isRemoved());
        }
    }
}

// A touch on the versus panel brings the speed control and the skip button in over 400 ms, 200 ms later.
TEST_F(BattleScreenControls, TheControlsFadeInAfterATouchOnTheVersusPanel) {
    battleUiUtils::setPlayMultiple(1);
    const auto screen = startedFight();
    wait(1200ms);
    Object skip;
    for (const Image& image : objectsUnder<display::ImageObject>(screen)) {
        if (image->frame().name.ends_with("btn_ignore_clicked")) skip = image->parent();
    }
    ASSERT_TRUE(skip);
    EXPECT_DOUBLE_EQ(skip->alpha, 0);
    input::postTouch(TouchPhase::began, SCREEN_CENTER);
    input::postTouch(TouchPhase::ended, SCREEN_CENTER);
    wait(198ms);
    EXPECT_DOUBLE_EQ(skip->alpha, 0);
    wait(202ms);
    EXPECT_NEAR(skip->alpha, 0.5, 0.02);
    wait(204ms);
    EXPECT_DOUBLE_EQ(skip->alpha, 1);
}

// While the battle screen is up, nothing under it takes a touch or a tap.
TEST_F(BattleScreenControls, TheBattlefieldKeepsTouchesFromWhatLiesBeneath) {
    const auto below = display::newRect(globalGroup(), SCREEN_CENTER, SCREEN_SIZE, Color::black());
    int touched = 0;
    below->onTouch([&touched](const TouchEvent&) { ++touched; });
    below->onTap([&touched](const TapEvent&) { ++touched; });
    tap({HALF_W, 300});
    EXPECT_GT(touched, 0);
    touched = 0;
    battleDialog::BattleParams params;
    params.setup.A.armys = {{1, 10, 1}};
    params.setup.B.armys = {{2, 10, 1}};
    battleDialog::create(params);
    wait(10ms);
    for (const Point point : {Point{HALF_W, 300}, Point{HALF_W, HALF_H}, Point{100, 1000}}) tap(point);
    EXPECT_EQ(touched, 0);
}

// The name plates: A's on the left, B's on the right with its power's backdrop turned over; hidden until the versus
// panel, they then slide in from a screen's width beyond their edges in 600 ms after 100 ms.
TEST_F(BattleScreenControls, TheNamePlatesSlideInWithTheVersusPanel) {
    const auto screen = startedFight();
    Group plateA;
    Group plateB;
    Image powerB;
    for (const Image& image : objectsUnder<display::ImageObject>(screen)) {
        const auto& name = image->frame().name;
        if (name.ends_with("name_bg_1")) plateA = image->parent();
        if (name.ends_with("name_bg_2")) plateB = image->parent();
    }
    ASSERT_TRUE(plateA && plateB);
    for (const Image& image : objectsUnder<display::ImageObject>(plateB)) {
        if (image->frame().name.ends_with("fight_power_bg")) powerB = image;
    }
    ASSERT_TRUE(powerB);
    EXPECT_DOUBLE_EQ(powerB->xScale, -1);
    EXPECT_DOUBLE_EQ(plateA->alpha, 0);
    EXPECT_DOUBLE_EQ(plateB->alpha, 0);
    // The only attacker lands and its silhouette is in at 650 ms, when the panel comes.
    int shownAt = -1;
    for (int ms = 2; ms <= 1000 && shownAt < 0; ms += 2) {
        engine::step(2ms);
        if (plateA->alpha == 1) shownAt = ms;
    }
    ASSERT_GT(shownAt, 0);
    EXPECT_DOUBLE_EQ(plateB->alpha, 1);
    EXPECT_DOUBLE_EQ(plateA->x, -SCREEN_W);
    EXPECT_DOUBLE_EQ(plateB->x, SCREEN_W);
    wait(98ms);
    EXPECT_DOUBLE_EQ(plateA->x, -SCREEN_W);
    wait(400ms);
    EXPECT_GT(plateA->x, -SCREEN_W);
    EXPECT_LT(plateA->x, 0);
    EXPECT_LT(plateB->x, SCREEN_W);
    // Easing in, it is still well short of its place 120 ms before the end.
    wait(122ms);
    EXPECT_LT(plateA->x, -100);
    wait(80ms);
    EXPECT_DOUBLE_EQ(plateA->x, 0);
    EXPECT_DOUBLE_EQ(plateB->x, 0);
}

}  // namespace
