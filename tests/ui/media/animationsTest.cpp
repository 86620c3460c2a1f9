/*
 * Plays the effects on a test stage and checks when they end, what they leave behind and what they
 * show on the way. Effects that end after a set time share one table, whose rows give a length, a
 * final state and a function that starts the effect; a single test runs through them. The other
 * tests cover what a row cannot express, such as cancelling, input during a press, or the text
 * after each frame. Listeners made by counter() raise calls, which tells the tests that an effect
 * has finished.
 */
#include "core/globals.h"
#include "platform/clock.h"
#include "platform/shapes.h"
#include "platform/sprite.h"
#include "platform/tween.h"
#include "tests/ui/media/stageTest.h"
#include "ui/media/flourishes.h"
#include "ui/media/objectEffects.h"
#include "ui/media/sceneEffects.h"
#include "ui/media/textEffects.h"

namespace {

using namespace animations;

class Animations : public StageTest {
protected:
    Object newBox() { return display::newRect(view, {100, 200}, {40, 40}); }

    /// What the text shows after each of that many frames.
    static std::string watch(const Text& text, int frames) {
        // The step comes before the reading, so the first entry is the text after one frame, not
        // the text the effect began with.
        std::string shown;
        for (int frame = 0; frame < frames; ++frame) {
            engine::step();
            shown += (frame > 0 ? " " : "") + text->text();
        }
        return shown;
    }

    Object box = newBox();
    // The 5 matters: numEffect starts from the number in the text when it is given no beginNum.
    Text label = display::newText({.parent = view, .text = "Lv5!"});
};

// The defaults are the state of a new box, so {} in a row means that the effect ends where it
// began. Rows such as {-200, 0, 0.01, 0.001} fill the fields by position, so the order must stay
// x, y, scale, alpha.
struct Ending {
    double x = 100;
    double y = 200;
    double scale = 1;
    double alpha = 1;
};

// The start member is a plain function pointer, so a row's lambda can capture nothing and receives
// the object and the listener as arguments.
struct ChainCase {
    const char* name;
    Millis length;
    Ending ending;
    void (*start)(Object, Listener);
};

// The last two rows ignore the box they are given, so their empty ending states that it stays
// untouched.
const std::vector<ChainCase> chains = {
    {"apply1", 66ms, {}, [](Object o, Listener end) { apply1(o, {.addTime = -8ms, .listener = end}); }},
    {"apply2", 1350ms, {}, [](Object o, Listener end) { apply2(o, {.listener = end}); }},
    {"apply3", 375ms, {}, [](Object o, Listener end) { apply3(o, {.delay = 100ms, .listener = end}); }},
    {"apply4", 650ms, {.y = 690}, [](Object o, Listener end) { apply4(o, end, 100ms); }},
    {"apply5", 800ms, {.x = 640, .alpha = 0}, [](Object o, Listener end) { apply5(o, 200ms, end); }},
    {"apply5_2", 600ms, {.x = 0, .alpha = 0}, [](Object o, Listener end) { apply5_2(o, {}, end); }},
    {"apply6", 350ms, {.alpha = 0}, [](Object o, Listener end) { apply6(o, 100ms, end); }},
    {"apply7", 3700ms, {.alpha = 0}, [](Object o, Listener end) { apply7(o, end); }},
    {"apply8", 300ms, {.scale = 2}, [](Object o, Listener end) { apply8(o, {.scaleNum = 2, .listener = end}); }},
    {"apply8 fast", 180ms, {}, [](Object o, Listener end) { apply8(o, {.accelerate = 45, .listener = end}); }},
    {"apply9", 300ms, {}, [](Object o, Listener end) { apply9(o, end); }},
    {"apply10", 3500ms, {.scale = 0.5, .alpha = 0}, [](Object o, Listener end) { apply10(o, end); }},
    {"apply12", 8s, {.y = 170}, [](Object o, Listener end) { apply12(o, 30, end); }},
    {"apply13", 1s, {.y = 170, .alpha = 0}, [](Object o, Listener end) { apply13(o, {.moveY = 30, .listener = end}); }},
    {"apply14", 700ms, {.alpha = 0}, [](Object o, Listener end) { apply14(o, end); }},
    {"apply15", 1350ms, {}, [](Object o, Listener end) { apply15(o, {.listener = end}); }},
    {"apply16", 1350ms, {.alpha = 0}, [](Object o, Listener end) { apply16(o, {.listener = end}); }},
    {"apply17", 800ms, {.alpha = 0}, [](Object o, Listener end) { apply17(o, end); }},
    {"apply18", 320ms, {}, [](Object o, Listener end) { apply18(o, {.listener = end}); }},
    {"apply19", 560ms, {.scale = 1.15}, [](Object o, Listener end) { apply19(o, {.listener = end}); }},
    {"apply20", 1450ms, {}, [](Object o, Listener end) { apply20(o, {.listener = end}); }},
    {"apply21", 400ms, {}, [](Object o, Listener end) { apply21(o, {.listener = end}); }},
    {"apply22", 480ms, {}, [](Object o, Listener end) { apply22(o, {.loop = 2, .listener = end}); }},
    {"tip", 2200ms, {.x = -200}, [](Object o, Listener end) { tipMove({.effectGroup = o, .listener = end}); }},
    {"vanishing tip",
     2200ms,
     {-200, 0, 0.01, 0.001},
     [](Object o, Listener end) { tipMove({.effectGroup = o, .y = 0, .listener = end}); }},
    {"press", 200ms, {}, [](Object o, Listener end) { imgBtnEffect(o, end); }},
    {"waggle", 650ms, {}, [](Object o, Listener end) { waggleEffect(o, {.listener = end}); }},
    {"flip", 200ms, {}, [](Object o, Listener end) { rotate_animation(o, end); }},
    {"breath", 2s, {.alpha = 0.9}, [](Object o, Listener end) { suspendEffect(o, {.listener = end}); }},
    {"swing", 400ms, {}, [](Object o, Listener end) { rotationEffect(o, {.listener = end}); }},
    {"overturn", 1s, {}, [](Object o, Listener end) { overturnEffect(o, {.finishlistener = end}); }},
    {"fade", 500ms, {.alpha = 0}, [](Object o, Listener end) { fadeEffect(o, {.isFadeOut = true, .listener = end}); }},
    {"pulse", 200ms, {}, [](Object o, Listener end) { flashFloatEffect(o, {.finishlistener = end}); }},
    {"swarm",
     300ms,
     {0, 0},
     [](Object o, Listener end) {
         // The same box is listed twice, yet one call is expected: the listener belongs to the
         // whole flight, not to each object.
         stepByStepFlyEffect({o, o}, {.listener = end});
     }},
    {"hammer taps", 3600ms, {}, [](Object, Listener end) { buildingEffect({.listener = end}); }},
    {"sleep", 5s, {}, [](Object, Listener end) { sleepEffect({.listener = end}); }},
};

TEST_F(Animations, EachChainTakesItsTimeAndEndsInItsPlace) {
    for (const auto& [name, length, ending, start] : chains) {
        SCOPED_TRACE(name);
        const Object target = newBox();
        calls = 0;
        start(target, counter());
        // There must be no call up to 3 ms before the stated length and exactly one by 27 ms after
        // it. For apply9, with 300 ms, these moments are 297 ms and 327 ms.
        wait(length - 3ms);
        EXPECT_EQ(calls, 0);
        wait(30ms);
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR((target->position() - Point{ending.x, ending.y}).length(), 0, 1e-6);
        EXPECT_NEAR(target->xScale, ending.scale, 1e-6);
        EXPECT_NEAR(target->alpha, ending.alpha, 1e-6);
        EXPECT_NEAR(target->rotation, 0, 1e-6);
    }
}

TEST_F(Animations, ACancelledTagStopsAChainWhereItIs) {
    apply8(box, {.parent = view, .tag = "seal", .listener = counter()});
    wait(225ms);
    tween::cancelTag("seal");
    wait(1s);
    // Cancelling neither finishes the motion nor winds it back: a second later the parent's x
    // still stands near 2.5, and the listener has not been called.
    EXPECT_NEAR(view->x, 2.5, 0.3);
    EXPECT_EQ(calls, 0);
}

TEST_F(Animations, APressBlocksInputAndNeverLeavesItsMask) {
    // A scale other than 1 shows that the press works from the box's own scale: 0.5 shrinks to 0.4
    // and returns to exactly 0.5.
    box->setScale(0.5);
    box->onTap([this] { imgBtnEffect(box, counter()); });
    const auto tapBox = [this] {
        input::postTouch(TouchPhase::began, box->position());
        input::postTouch(TouchPhase::ended, box->position());
        wait(100ms);
    };
    tapBox();
    EXPECT_NEAR(box->xScale, 0.4, 0.01);
    // This tap comes 100 ms into a press that lasts 200 ms and must not start another, hence the
    // single call.
    tapBox();
    wait(1s);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(box->xScale, 0.5);

    tapBox();
    // A box removed in the middle of a press gets no call for it, and nothing may be left in the
    // global group.
    box->removeSelf();
    wait(1s);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(globalGroup()->numChildren(), 0);
}

TEST_F(Animations, TheHammerStrikesThreeTimesOnEachSide) {
    const Group site = display::newGroup(view);
    buildingStrikeEffect({.parent = site, .listener = counter()});
    const auto hammer = site->child(0).as<display::GroupObject>()->child(0).as<display::SpriteObject>();
    std::vector<double> strikes;
    // A finished run of the sprite counts as a strike and is recorded with the x at which the
    // hammer stood at that moment.
    hammer->onEvent = [&](display::SpritePhase phase) {
        if (phase == display::SpritePhase::ended) strikes.push_back(hammer->x);
    };
    wait(10300ms);
    EXPECT_EQ(strikes, (std::vector{-82.5, -82.5, -82.5, 82.5, 82.5, 82.5}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hammer->alpha, 0);
    buildingStrikeEffect({.parent = site});
    EXPECT_EQ(site->numChildren(), 1);
}

TEST_F(Animations, PetalsLightsAndBubblesRemoveThemselves) {
    const Group layer = display::newGroup(view);
    slantFlyEffect({.parent = layer, .listener = counter()});
    createItemLight(layer);
    // A check that returns false ends the effect early: its call is among the two counted in the
    // first second, although the effect takes 5 s in the table above.
    sleepEffect({.parent = layer, .chkIsShowFunc = [] { return false; }, .listener = counter()});
    engine::stepFor(1s);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(layer->numChildren(), 1);
    engine::stepFor(10s);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(Animations, NumbersCountFrameByFrame) {
    // Going from 5 to 9 in 60 ms adds 2 a frame, which fits a frame reckoned as 30 ms, and then
    // holds at 9. The characters around the number stay.
    numEffect(label, {.endNum = 9, .time = 60ms});
    EXPECT_EQ(watch(label, 3), "Lv7! Lv9! Lv9!");
    // With beginNum the text is the bare number. The sequence fits steps of 0.6 rounded down: 0.6,
    // 1.2, 1.8 and 2.4 show as 0, 1, 1 and 2.
    numEffect(label, {.beginNum = 0, .endNum = 10, .onEnd = counter()});
    EXPECT_EQ(watch(label, 18), "0 1 1 2 3 3 4 4 5 5 6 7 7 8 8 9 10 10");
    EXPECT_EQ(calls, 1);
    numEffect(label, {.beginNum = 2, .endNum = 3, .time = 60ms, .precision = 1});
    EXPECT_EQ(watch(label, 3), "2.5 3 3");
    // Counting down takes off 40 a frame and is held at the end value: 60, then 40 instead of 20.
    numEffect(label, {.beginNum = 100, .endNum = 40, .time = 45ms});
    EXPECT_EQ(watch(label, 3), "60 40 40");
    numEffect(label, {.beginNum = 0, .endNum = 1234567, .time = 0ms, .isTransLong = true});
    EXPECT_EQ(watch(label, 1), "1,234,567");
}

TEST_F(Animations, ATimedCountFollowsTheClockAndCanBeStopped) {
    const auto stop = newNumEffect(label, {.endNum = 100, .allTime = 300ms, .endListener = counter()});
    wait(100ms);
    stop();
    wait(1s);
    EXPECT_EQ(label->text(), "30");
    newNumEffect(label, {.endNum = 7.9, .endListener = counter()});
    EXPECT_EQ(watch(label, 1), "7");
    EXPECT_EQ(calls, 1);
}

TEST_F(Animations, TheTypewriterRestsBetweenPlays) {
    deviceClock::useVirtual(1'800'000'000);
    const auto text = txtShowEffect(view, {.text = "龙门客栈"});
    // A plain play is refused right after creation, while passing true starts the text regardless.
    text->play();
    EXPECT_FALSE(text->isPlaying());
    text->play(true, counter());
    wait(1100ms);
    // Setting the text it already has does not end the play, whereas the different text at the end
    // of this test does.
    text->setText("龙门客栈");
    // Index 5 shows two characters. Each takes three bytes in UTF-8, so this fits an index in
    // bytes that lies inside the second character and shows it whole.
    text->setShowTextIndex(5);
    EXPECT_EQ(text->text(), "龙门");
    wait(1s);
    EXPECT_EQ(calls, 4);
    text->play();
    EXPECT_FALSE(text->isPlaying());
    wait(2s);
    text->play();
    EXPECT_TRUE(text->isPlaying());
    text->setText("争霸");
    EXPECT_FALSE(text->isPlaying());
}

}  // namespace
