/*
 * Drives buttons, a chest, a board, a bar, sliders and a red ball with simulated touches, then
 * checks what they report and what is on screen. The helpers place their control in the middle of
 * the screen, so a touch at `middle` lands on it. Presses reach `counter()`, and `calls` runs on
 * through a whole test, so a later expected count includes the earlier presses. The guide hook is
 * global and outlives a test, which is why the fixture remembers its value.
 */
#include "platform/scrollView.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/chestButton.h"
#include "ui/widgets/redBall.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/uiHooks.h"
#include "widgetTest.h"

namespace {

constexpr Point middle = SCREEN_CENTER;
// Shares its x with `middle`, so a drag between the two leaves a control vertically.
constexpr Point aside{HALF_W, 100};

class Controls : public WidgetTest {
protected:
    // Runs even when an assertion has ended the test early, so a replaced hook cannot leak into
    // the tests that follow.
    ~Controls() override { uiHooks::isGuideShowing = answered; }

    // The game's answer, which a test replaces for a while.
    const Hook<bool()> answered = uiHooks::isGuideShowing;

    ImageButton addButton(const Group& parent) {
        return myWidget::textButton({.parent = parent, .x = HALF_W, .y = HALF_H, .text = "好", .onRelease = counter()});
    }

    // A bare rectangle reaching 50 to each side of `middle`, made pressable by `btnClick` alone,
    // so it shows that function's rules apart from those of a full button.
    Shape addPressable(const Group& parent) {
        const auto target = display::newRect(parent, middle, {100, 100});
        gameUiMod2::btnClick(target, counter());
        return target;
    }

    // The options come by value and their parent and place are overwritten, so a test names just
    // the values it is about.
    Slider addSlider(gameUiMod::SliderOptions options) {
        options.parent = view;
        options.x = HALF_W;
        options.y = HALF_H;
        return gameUiMod::createMySlider(options);
    }
};

TEST_F(Controls, AButtonActsOnlyOnAReleaseInside) {
    const auto button = addButton(view);
    drag({middle, aside});
    EXPECT_EQ(calls, 0);
    // Leaving is not final for this kind of button: coming back before the release still counts.
    drag({middle, aside, middle});
    EXPECT_EQ(calls, 1);

    // No tap is written out between the counts of 1 and 2. The probe on the live button is itself
    // a press, while the one on the grey button goes through and adds nothing.
    EXPECT_FALSE(touchesPass());
    button->setGray(true);
    EXPECT_TRUE(touchesPass());
    EXPECT_EQ(calls, 2);
}

// Both buttons ask for no shadow. The bright one shows its text once, the grey one twice, because
// grey overrides the request.
TEST_F(Controls, AGreyButtonKeepsItsShadowAndTakesGreyLabels) {
    const auto made = [this](bool isGray) {
        return myWidget::createButton({.parent = view,
                                       .defaultFile = "btn_rect_close",
                                       .label = myWidget::ButtonLabel{.text = isGray ? "灰" : "亮"},
                                       .isNotShadow = true,
                                       .isGray = isGray});
    };
    made(false);
    made(true);
    const auto shadows = [](std::string_view text) {
        const auto items = inspect::visibleItems();
        return std::ranges::count(items, text, &inspect::Item::name);
    };
    EXPECT_EQ(shadows("亮"), 1);
    EXPECT_EQ(shadows("灰"), 2);
    EXPECT_EQ(find("灰")->object->fill, Color(uiMod::getNewColorParams(3)));
}

// The same drag out and back that presses a button at other times adds nothing while the guide
// shows, so the count of 1 is the tap's.
TEST_F(Controls, DuringTheGuideButtonsActOnceAndOnlyOnTheTap) {
    uiHooks::isGuideShowing = [] { return true; };
    const auto button = addButton(view);
    drag({middle, aside, middle});
    tap(middle);
    EXPECT_EQ(calls, 1);
    // The button has to go first, since the rectangle takes the same place and the next tap must
    // reach it alone.
    button->removeSelf();
    addPressable(view);
    tap(middle);
    EXPECT_EQ(calls, 2);
}

// Unlike a text button, a `btnClick` target drops the press for good once the finger has left. Its
// scale starts at 2, not 1, to show that the target returns to the scale it had before the press.
TEST_F(Controls, APressThatHasLeftNeverCounts) {
    const auto target = addPressable(view);
    target->setScale(2);
    touch(TouchPhase::began, middle);
    EXPECT_DOUBLE_EQ(target->xScale, 1.7);
    touch(TouchPhase::moved, aside);
    touch(TouchPhase::ended, middle);
    EXPECT_EQ(target->xScale, 2);
    EXPECT_EQ(calls, 0);
    tap(middle);
    EXPECT_EQ(calls, 1);
}

TEST_F(Controls, ScrollingFromAButtonDoesNotPressIt) {
    const auto list = widget::newScrollView({.parent = view, .x = HALF_W, .y = HALF_H, .scrollHeight = 3000});
    const auto button = addButton(list->content());
    // The 15 units stay well inside the rectangle's half height of 50, so what cancels its press
    // is the scrolling, not a finger leaving it.
    drag({middle, middle - Point{0, 15}});
    button->removeSelf();
    const auto target = addPressable(list->content());
    drag({middle, middle - Point{0, 15}});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(target->xScale, 1);
}

TEST_F(Controls, AChestOpensOnceUnlessItCannot) {
    const auto chest =
        gameUiMod2::awardBoxClick({.parent = view, .x = HALF_W, .y = HALF_H, .finishListener = counter()});
    chest->cantOpen = true;
    tap(middle);
    wait(250ms);
    EXPECT_TRUE(sees("btn_box"));
    chest->cantOpen = false;
    // The taps come faster than one opening might take and go on after it. With the tap made while
    // `cantOpen` was set, five taps give just two calls.
    for (int taps = 0; taps < 4; ++taps) {
        tap(middle);
        wait(120ms);
    }
    EXPECT_TRUE(sees("btn_box_open"));
    EXPECT_EQ(calls, 2);
}

TEST_F(Controls, ABoardClosesOnce) {
    gameUiMod::createBoardBg({.parent = view, .closeListener = counter()});
    tap("btn_rect_close");
    // Follows at once, with no step of time between, so the listener must already be spent after
    // the first tap.
    tap("btn_rect_close");
    EXPECT_EQ(calls, 1);
}

TEST_F(Controls, ABarIsCutToItsRatio) {
    const auto bar = gameUiMod::createCutProgressBar({.parent = view, .barType = 3, .cancelBgBar = true});
    // The end pieces, 9 and 13 wide, are never cut; the ratio acts on the middle, 173 at full.
    // Thus 0.5 gives 9 + 86.5 + 13 = 108.5, 1.7 counts as 1, and both -1 and NaN count as 0.
    for (const auto& [ratio, middleWidth] : {std::pair{0.5, 86.5}, {1.7, 173}, {-1, 0}, {std::nan(""), 0}}) {
        bar->setBarScale(ratio);
        EXPECT_EQ(bar->width(), 9 + middleWidth + 13) << ratio;
    }
    EXPECT_EQ(gameUiMod::createCutProgressBar({.parent = view, .barType = 12})->width(), 9 + 285 + 13);
}

TEST_F(Controls, ASliderStopsAtWhatIsNeeded) {
    std::vector<std::int64_t> heard;
    const auto slider = addSlider({.needValue = 40, .updateUi = [&](std::int64_t value) { heard.push_back(value); }});
    tap("btn_minus");
    tap("btn_add");
    drag({find("btn_slider2")->bounds.center(), {SCREEN_W - 1, HALF_H}});
    tap("btn_add");
    // The track of type 2 is 350 long.
    EXPECT_DOUBLE_EQ(find("btn_slider2")->bounds.center().x, HALF_W - 175 + 140);
    slider->setCurValue(150);
    slider->setCurValue(-3);
    slider->setMaxValue(30);
    // `needValue` holds the drag and the plus button at 40, and a plus at that limit reports
    // nothing. `setCurValue` heeds the range alone, so 150 becomes 100 and -3 becomes 0. A new
    // maximum sets the value back to 1.
    EXPECT_EQ(heard, (std::vector<std::int64_t>{1, 2, 40, 100, 0, 1}));
}

TEST_F(Controls, ASliderRoundsUpAndMultipliesWhatItShows) {
    addSlider({.maxValue = 20, .showNum = true, .showNumMultiple = 10, .haveSliderTxt = true});
    const Point thumb = find("btn_slider2")->bounds.center();
    touch(TouchPhase::began, thumb);
    // One unit of value is 350 / 20 = 17.5 long. From 1 the thumb moves to 37.5, which is 2.14
    // units and rounds up to 3, shown as 30 of 200. The plain "30" follows on release.
    touch(TouchPhase::moved, thumb + Point{20, 0});
    EXPECT_TRUE(sees("30/200"));
    EXPECT_FALSE(sees("30"));
    touch(TouchPhase::ended, thumb + Point{20, 0});
    EXPECT_TRUE(sees("30"));
}

TEST_F(Controls, ASlidersBubbleKeepsItsPictureHoweverLongItsText) {
    const auto slider = addSlider({.maxValue = 20, .showNum = true, .showNumMultiple = 1000});
    const Point thumb = find("btn_slider2")->bounds.center();
    touch(TouchPhase::began, thumb);
    const double shortWidth = find("progressbar_num_bg3")->bounds.width();
    touch(TouchPhase::ended, thumb);
    slider->setMaxValue(99999999);
    // The value is back at 1, so the thumb now lies about 17.5 left of this point, still near
    // enough to be held.
    touch(TouchPhase::began, thumb);
    EXPECT_TRUE(sees("1000/99999999000"));
    EXPECT_DOUBLE_EQ(find("progressbar_num_bg3")->bounds.width(), shortWidth);
    touch(TouchPhase::ended, thumb);
}

// With a maximum of 0 the share of the track would be 0 / 0; value and thumb must both stay at
// their lowest.
TEST_F(Controls, ASliderWithNothingToChooseStaysAtItsLeftEnd) {
    const auto slider = addSlider({.maxValue = 0});
    tap("btn_add");
    drag({find("btn_slider2")->bounds.center(), {SCREEN_W - 1, HALF_H}});
    EXPECT_EQ(slider->getValue(), 0);
    EXPECT_EQ(find("btn_slider2")->bounds.center().x, HALF_W - 175);
}

TEST_F(Controls, ARedBallShortensLargeCounts) {
    const auto ball = gameUiMod::createRedBallGroup({.parent = view, .x = 100, .y = 100, .num = 250});
    EXPECT_TRUE(sees("250"));
    // `resetNum` shortens where creation did not: 250 was written out above, yet from 100 to
    // 100000 the text is "N", and beyond that it is empty with the ball still showing.
    for (const auto& [count, text] : {std::pair{99, "99"}, {100, "N"}, {100000, "N"}, {100001, ""}}) {
        ball->resetNum(count);
        EXPECT_EQ(ball->child(1).as<display::TextObject>()->text(), text);
        EXPECT_TRUE(ball->isVisible);
    }
    ball->resetNum(-2);
    EXPECT_FALSE(ball->isVisible);
}

}  // namespace
