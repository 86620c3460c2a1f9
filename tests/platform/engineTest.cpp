/*
 * Drives the engine without a real display loop: a test builds objects, posts touches or steps
 * simulated time, then compares the words its callbacks left in one shared list with the words it
 * expects, in order. Nothing happens between steps, so the moment a test calls step or stepFor is
 * part of what it checks. The fixture shuts the engine down before and after a test, which keeps
 * objects, timers and scenes from leaking into the next. Scene classes further down register under
 * names and report their life cycle into the same list.
 */
#include "platform/engine.h"

#include <gmock/gmock.h>

#include "base/fault.h"
#include "platform/button.h"
#include "platform/scene.h"
#include "platform/scrollView.h"
#include "platform/shapes.h"
#include "platform/sprite.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "tests/support/tweenLog.h"

namespace {

using testing::ElementsAre;

// Kept at file scope because scenes and captureless lambdas write to it as well as the callbacks
// made by note.
std::vector<std::string> heard;

class Engine : public testing::Test {
protected:
    // Clearing comes after the shutdown, so a word added by a callback that runs during shutdown
    // can't reach the next test. Table-driven tests may call this again between cases.
    void SetUp() override {
        engine::shutDown();
        heard.clear();
    }
    void TearDown() override { engine::shutDown(); }

    // The word is captured by value, so the callback may run long after the caller's argument is
    // gone.
    static std::function<void()> note(std::string word) {
        return [word] { heard.push_back(word); };
    }

    // Posts one whole gesture. A frame runs before each move, but the last move and the end share
    // the final frame. With steps at 0 there are no moves, and the start and end are handled in
    // one frame.
    static void drag(Point from, Point to, int steps = 0) {
        input::postTouch(TouchPhase::began, from);
        for (int step = 1; step <= steps; ++step) {
            engine::step();
            // The 1.0 forces floating-point division; with integers the fraction would be 0 until
            // the last step. Going from y 350 to 50 in 8 steps, the first move lands at 312.5 and
            // the last exactly on 50.
            input::postTouch(TouchPhase::moved, from + (to - from) * (1.0 * step / steps));
        }
        input::postTouch(TouchPhase::ended, to);
        engine::step();
    }

    static void tap(Point point) { drag(point, point); }
};

TEST_F(Engine, OffersATapFromTheTopDownToWhatCanTakeIt) {
    struct Case {
        const char* name;
        void (*change)(const Object& top);
        const char* taker;
    };
    // The circle has radius 50. Moved by (40, 40), its centre is about 56.6 from the tap, outside
    // the circle though still inside its bounding square, so the shape itself must be tested. In
    // the "hidden but testable" case the inner assignment yields true, which the negation turns
    // into isVisible = false.
    const Case cases[] = {
        {"plain", [](const Object&) {}, "top"},
        {"alpha 0.01", [](const Object& top) { top->alpha = 0.01; }, "top"},
        {"alpha 0.0001", [](const Object& top) { top->alpha = 0.0001; }, "bottom"},
        {"hidden", [](const Object& top) { top->isVisible = false; }, "bottom"},
        {"hidden but testable", [](const Object& top) { top->isVisible = !(top->isHitTestable = true); }, "top"},
        {"outside the shape", [](const Object& top) { top->translate(40, 40); }, "bottom"},
        {"clipped",
         [](const Object& top) {
             top->parent()->clip = Bounds{0, 0, 90, 90};
         },
         "bottom"},
        {"sent back", [](const Object& top) { top->parent()->toBack(); }, "bottom"},
    };
    for (const auto& [name, change, taker] : cases) {
        // The framework runs SetUp once per test, not once per case, so the engine is reset by
        // hand here.
        SetUp();
        display::newTouchArea({})->onTap(note("bottom"));
        const Object top = display::newCircle(display::newGroup(), {100, 100}, 50);
        // The listener sits on the group while the circle is what gets hit, so the tap has to
        // travel up from child to parent.
        top->parent()->onTap(note("top"));
        change(top);
        tap({100, 100});
        EXPECT_THAT(heard, ElementsAre(taker)) << name;
    }
}

// The pad listens for touches but not taps, so a plain tap gives it both phases and still reaches
// the area beneath. The pad spans x 75 to 125; the drag ends at 300, and the pad hears that only
// because it took the focus when the touch began.
TEST_F(Engine, KeepsTouchAndTapApartAndSendsAFocusedTouchToOneObject) {
    display::newTouchArea({})->onTap(note("tap beneath"));
    const auto pad = display::newRect({}, {100, 100}, {50, 50});
    pad->onTouch([](const TouchEvent& event) {
        input::setFocus(event.target);
        heard.push_back(fmt::format("{}@{}", static_cast<int>(event.phase), event.x));
    });
    tap({100, 100});
    drag({100, 100}, {300, 100}, 1);
    EXPECT_THAT(heard, ElementsAre("0@100", "2@100", "tap beneath", "0@100", "1@300", "2@300"));
}

// The button's release removes the dialog during the gesture, which uncovers the touch area at the
// same point. That area must still hear nothing.
TEST_F(Engine, DoesNotLetTheTapThatClosedADialogFallThrough) {
    display::newTouchArea({})->onTap(note("beneath"));
    const auto dialog = display::newGroup();
    widget::newButton(
        {.parent = dialog, .x = 100, .y = 100, .label = "OK", .onRelease = [=] { dialog->removeSelf(); }});
    tap({100, 100});
    EXPECT_TRUE(dialog->isRemoved());
    EXPECT_THAT(heard, ElementsAre());
}

// The tap proves the button works; the drag that starts on it must not add a second "pressed". The
// finger travels 300 upwards, and the glide after release covers the rest. The end is 400 - 1000 =
// -600, and x stays 0 despite the sideways 10 because horizontal scrolling is off.
TEST_F(Engine, ScrollViewTakesADragFromAButtonAndComesToRestAtItsEnd) {
    const auto view = widget::newScrollView(
        {.left = 0, .top = 0, .height = 400, .scrollHeight = 1000, .horizontalScrollDisabled = true});
    widget::newButton({.parent = view->content(), .x = 100, .y = 350, .label = "OK", .onRelease = note("pressed")});
    tap({100, 350});
    drag({100, 350}, {110, 50}, 8);
    engine::stepFor(4s);
    EXPECT_THAT(heard, ElementsAre("pressed"));
    EXPECT_EQ(view->contentPosition(), (Point{0, -600}));
}

// A hidden row, such as a strip that asks for more, takes no room once the height is fitted to what shows.
TEST_F(Engine, ScrollViewFittedToWhatShowsEndsAtItsLastShownRow) {
    const auto view = widget::newScrollView({.left = 0, .top = 0, .height = 400, .bottomPadding = 20});
    for (const double y : {50.0, 150.0}) display::newRect(view->content(), {100, y}, {200, 80}, Color::white());
    const auto strip = display::newRect(view->content(), {100, 260}, {200, 60}, Color::white());
    strip->isVisible = false;
    // The strip reaches 260 + 30 = 290 and counts although hidden, until a fit is asked for. After
    // that the second row sets the height, 150 + 40 = 190. The bottom padding of 20 is not part of
    // this figure.
    EXPECT_EQ(view->scrollSize().height, 290);
    view->fitHeightToShown();
    EXPECT_EQ(view->scrollSize().height, 190);
    strip->isVisible = true;
    view->fitHeightToShown();
    EXPECT_EQ(view->scrollSize().height, 290);
    view->content()->removeChildren();
    view->fitHeightToShown();
    EXPECT_EQ(view->scrollSize().height, 0);
}

// One frame of 100ms covers ten periods of the repeating timer, yet it fires once. Timers due at
// 10ms run in creation order, ahead of the one due at 30ms although that was made first. A timer
// created by a callback waits for the next frame, even with a delay of 0.
TEST_F(Engine, FiresTimersByDueTimeThenCreationAndNeverCatchesUp) {
    const auto owner = display::newGroup();
    timer::after(noOwner, 30ms, note("late"));
    timer::every(owner, 10ms, note("repeat"));
    timer::after(noOwner, 10ms, [] { timer::after(noOwner, 0ms, note("next frame")); });
    timer::after(noOwner, 10ms, note("tied"));
    engine::step(100ms);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("repeat", "tied", "late"));

    // The repeating timer belongs to this group and ends with it, so the next frame brings just
    // the nested timer's word.
    owner->removeSelf();
    engine::step(100ms);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("next frame"));

    timer::after(noOwner, 1s, note("cancelled"));
    // Exemption lets this timer survive cancelAll. Pausing keeps its full second of remaining
    // time: the 2s pass without counting, then 950ms is too short and 50ms more completes it.
    const auto paused = timer::exempt(timer::after(noOwner, 1s, note("exempt")));
    timer::cancelAll();
    timer::pause(paused);
    engine::stepFor(2s);
    timer::resume(paused);
    engine::stepFor(950ms);
    EXPECT_THAT(heard, ElementsAre());
    engine::stepFor(50ms);
    EXPECT_THAT(heard, ElementsAre("exempt"));
}

TEST_F(Engine, CancelledTweensStayWhereTheyAreAndNeverComplete) {
    const std::function<void(tween::Handle, const Object&)> ways[] = {
        [](tween::Handle handle, const Object&) { tween::cancel(handle); },
        [](tween::Handle, const Object& object) { tween::cancel(object); },
        [](tween::Handle, const Object&) { tween::cancelTag("slide"); },
        [](tween::Handle, const Object&) { tween::cancelAll(); },
        [](tween::Handle, const Object& object) { object->removeSelf(); },
    };
    for (const auto& cancel : ways) {
        const auto object = display::newGroup();
        const auto handle = tween::to(object, {.x = 100, .tag = "slide", .onComplete = note("completed")});
        // A second tween on the same object serves as the alarm that cancels the first at 250ms,
        // when x is half way to 100. Running on to 1s would expose a tween that carried on or
        // completed.
        tween::to(object, {.time = 250ms, .onComplete = [=] { cancel(handle, object); }});
        engine::stepFor(1s);
        EXPECT_NEAR(object->x, 50, 1e-6);
        EXPECT_THAT(heard, ElementsAre());
    }
}

TEST_F(Engine, TweensWaitRepeatAndRunBackwards) {
    const auto object = display::newGroup({}, {10, 10});
    tween::to(object, {.time = 100ms,
                       .delay = 100ms,
                       .x = 30,
                       .delta = true,
                       .iterations = 2,
                       .onStart = note("start"),
                       .onRepeat = note("repeat"),
                       .onComplete = note("done")});
    tween::from(object, {.time = 300ms, .y = 70, .easing = easing::outBounce});
    EXPECT_EQ(object->y, 70);
    // Changed during the delay, to show that a delta starts from the value at the start of motion:
    // 20 + 30 = 50, where the value at creation would give 40. The second iteration replays the
    // same stretch; adding to it would end at 80.
    object->x = 20;
    engine::stepFor(300ms);
    EXPECT_EQ(object->position(), (Point{50, 10}));
    EXPECT_THAT(heard, ElementsAre("start", "repeat", "done"));
}

// The log must exist before the tweens are made. Its copy of the values comes without the
// completion callback, though the tween itself still runs it, as "done" shows at the end.
TEST_F(Engine, TheLogOfTweensHoldsTheirValuesAndWhetherTheyRunBackwards) {
    const auto object = display::newGroup();
    TweenLog log;
    tween::to(object, {.time = 2s, .alpha = 0, .onComplete = note("done")});
    tween::from(object, {.time = 300ms, .delay = 100ms, .scale = 0.3, .easing = easing::outBack});
    tween::to(display::newGroup(), {.x = 5});
    const auto made = log.on(object);
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_FALSE(made[0].isFrom);
    EXPECT_EQ(made[0].values.time, 2s);
    EXPECT_EQ(made[0].values.alpha, 0);
    EXPECT_FALSE(made[0].values.onComplete);
    EXPECT_TRUE(made[1].isFrom);
    EXPECT_EQ(made[1].values.delay, 100ms);
    EXPECT_EQ(made[1].values.easing, easing::outBack);
    EXPECT_EQ(log.all().size(), 3u);
    engine::stepFor(2s);
    EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(Engine, SpritePlaysItsLoopsAndMayBeRemovedAtItsEnd) {
    // Four frames in 400ms make 100ms each, and two loops make 800ms. At 650ms the second loop is
    // 250ms in, on its third frame; frame numbers count from 1. The last 150ms reach the end,
    // where the callback removes the very sprite that is calling it.
    const auto sequences = std::make_shared<std::vector<display::Sequence>>(
        1, display::Sequence{.frames = std::vector<display::Frame>(4), .time = 400ms, .loopCount = 2});
    const auto sprite = display::newSprite({}, sequences);
    sprite->onEnd = [=] { sprite->removeSelf(); };
    sprite->play();
    engine::stepFor(650ms);
    EXPECT_EQ(sprite->frameNumber(), 3);
    engine::stepFor(150ms);
    EXPECT_TRUE(sprite->isRemoved());
}

// Ties a tap listener, a timer, a tween and a key listener to the scene or its pad, with callbacks
// that hold the pad themselves. Whatever outlives the scene then shows up in the counts of the
// overlay test.
class BusyScene : public scenes::SceneWith<std::string> {
    void create() override {
        const Object pad = display::newTouchArea(this);
        pad->onTap([pad] { scenes::hideOverlay(); });
        timer::every(pad, 10ms, [pad] { pad->x += 1; });
        tween::to(pad, {.rotation = 1, .iterations = 0, .onRepeat = [pad] {}});
        input::onKey(this, [pad](const KeyEvent&) { return true; });
        say("create");
    }
    void willShow() override { say("willShow"); }
    void didShow() override { say("didShow"); }
    void willHide() override { say("willHide"); }
    void didHide() override { say("didHide"); }
    void destroy() override { say("destroy"); }
    void say(const char* phase) { heard.push_back(params + " " + phase); }
};

// One class is registered under two names, so one instance can replace or cover another.
const scenes::Entry<BusyScene> first{"test.first"};
const scenes::Entry<BusyScene> second{"test.second"};

TEST_F(Engine, ChangesScenesPhaseByPhase) {
    scenes::setRecycleOnSceneChange(true);
    scenes::gotoScene("test.first", {.params = std::string("a")});
    heard.clear();
    scenes::gotoScene("test.second", {.params = std::string("b"), .effect = scenes::Effect::fade});
    // Cancelling here, while the fade is under way, must not strand the scene change: the
    // remaining phases still have to arrive.
    tween::cancelAll();
    timer::cancelAll();
    engine::stepFor(500ms);
    engine::step();
    EXPECT_THAT(heard, ElementsAre("a willHide", "b create", "b willShow", "a didHide", "a destroy", "b didShow"));
    EXPECT_EQ(scenes::previousName(), "test.first");
}

TEST_F(Engine, AnOverlayThatClosesItselfLeavesNothingBehind) {
    scenes::gotoScene("test.first");
    engine::step();
    const auto counts = [] {
        return std::tuple(display::DisplayObject::liveCount(), timer::count(), tween::count(), input::listenerCount());
    };
    // Tapped with no overlay open, so hideOverlay also runs with nothing to hide before the counts
    // are taken.
    tap({5, 5});
    const auto before = counts();
    scenes::showOverlay("test.second");
    engine::stepFor(100ms);
    // The overlay's own pad takes this tap and closes the overlay from inside its own callback.
    tap(SCREEN_CENTER);
    engine::step();
    EXPECT_EQ(scenes::overlayName(), "");
    EXPECT_EQ(counts(), before);
}

struct ShelfParams {
    int showTabId = 1;
    std::string title;
};
// Names the fields that the keys of an untyped Value are matched against.
RECORD(ShelfParams, showTabId, title)

class ShelfScene : public scenes::SceneWith<ShelfParams> {
    void willShow() override { heard.push_back(params.title + " " + std::to_string(params.showTabId)); }
};

// The door carries the name together with the parameter type, so the entry below and callers of
// show share both.
constexpr scenes::Door<ShelfParams> shelf{"test.shelf"};
const scenes::Entry<ShelfScene> shelfEntry{shelf};

TEST_F(Engine, AScenesParamsComeTypedOrAsAValueWithoutStrangeFields) {
    struct Case {
        std::any params;
        const char* heard;
        std::size_t faults;
    };
    // Missing parameters leave the defaults, tab 1 and an empty title, hence " 1" with its leading
    // space. A value of the wrong type does the same but also records a fault.
    const Case cases[] = {
        {ShelfParams{.showTabId = 2, .title = "typed"}, "typed 2", 0},
        {{}, " 1", 0},
        {Value{{"showTabId", 3}}, " 3", 0},
        // A misspelt field is a fault, though the rest is taken.
        {Value{{"showTabID", 3}, {"title", "spelt"}}, "spelt 1", 1},
        {std::string("wrong"), " 1", 1},
    };
    for (const auto& [params, expected, faults] : cases) {
        heard.clear();
        scenes::showOverlay(shelf.name, {.params = params});
        engine::step();
        EXPECT_THAT(heard, ElementsAre(expected));
        // Taking empties the record, so a fault is counted for its own case. The size is asserted
        // because recorded[0] is read next.
        const auto recorded = fault::take();
        ASSERT_EQ(recorded.size(), faults);
        if (faults == 1 && params.type() == typeid(Value)) {
            EXPECT_THAT(recorded[0], testing::HasSubstr("showTabID"));
        }
    }
    heard.clear();
    shelf.show({.showTabId = 4, .title = "door"}, {.effect = scenes::Effect::fade});
    engine::stepFor(600ms);
    EXPECT_THAT(heard, ElementsAre("door 4"));
}

// Three ways of asking for an unknown name, by overlay, by scene change and by door, give one
// fault each.
TEST_F(Engine, AScreenWithoutASceneIsAFaultThatChangesNothing) {
    const std::string before{scenes::currentName()};
    scenes::showOverlay("test.notThere");
    scenes::gotoScene("test.notThere");
    constexpr scenes::Door<> notThere{"test.notThereEither"};
    notThere.show();
    engine::stepFor(600ms);
    EXPECT_EQ(fault::take().size(), 3u);
    EXPECT_EQ(scenes::currentName(), before);
    EXPECT_TRUE(scenes::overlayName().empty());
}

TEST_F(Engine, RecordsWhatACallbackThrowsAndGoesOn) {
    // An empty handle throws when it is used. The second timer is due in the same frame and must
    // still fire after the throw.
    timer::after(noOwner, 0ms, [] { Group()->removeSelf(); });
    timer::after(noOwner, 0ms, note("next"));
    engine::step();
    EXPECT_EQ(fault::take().size(), 1u);
    EXPECT_THAT(heard, ElementsAre("next"));
}

}  // namespace
