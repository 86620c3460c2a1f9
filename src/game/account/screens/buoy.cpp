/*
 * Keeps one draggable button on the screen and runs a listener when it is tapped. The free
 * functions work on a single shared object; `show` and `hideBuoy` do nothing until `create` has
 * made it. A touch runs through `pickUp`, the moves and `putDown`, and `grip_` holds a value just
 * while a finger has the button.
 */
#include "game/account/screens/buoy.h"

#include "game/account/screens/accountStyle.h"
#include "platform/timer.h"
#include "platform/tween.h"

namespace buoy {
namespace {

constexpr double side = 80;
constexpr double restingAlpha = 0.5;
// The position is a top left corner, so the button's side is taken off to keep it whole on screen.
constexpr Point farthest{SCREEN_W - side, SCREEN_H - side};
/// Whole on screen at the left edge, as it rests after a drag.
constexpr Point firstPlace{0, SCREEN_H * 0.3};

/// Its position is its top left corner.
class Buoy : public display::GroupObject {
public:
    void build(std::function<void()> listener) {
        display::newImageRect(this, accountStyle::imagePath("buoy"), {side, side}, {side / 2, side / 2});
        setPosition(firstPlace);
        alpha = restingAlpha;
        onTouch([this](const TouchEvent& event) { handleTouch(event); });
        onTap([this, listener = std::move(listener)] {
            // A tap dims the button at once, without the two seconds that a release waits.
            alpha = restingAlpha;
            listener();
        });
    }

    void show() {
        toFront();
        // Showing and hiding share this timer, so a `hide` within the 200 ms wins and the button
        // stays hidden.
        timer::cancel(showing_);
        showing_ = timer::exempt(timer::after(this, 200ms, [this] { isVisible = true; }));
    }

    void hide() {
        timer::cancel(showing_);
        isVisible = false;
    }

private:
    void handleTouch(const TouchEvent& event) {
        if (event.phase == TouchPhase::began) return pickUp(event);
        if (!grip_) return;
        if (event.isOver()) return putDown(event);
        // Keeps the finger on the spot it took: gripped 30 from the left edge, a finger at 100
        // puts the corner at 70.
        const Point wanted = event.point() - *grip_;
        setPosition(std::clamp(wanted.x, 0.0, farthest.x), std::clamp(wanted.y, 0.0, farthest.y));
    }

    void pickUp(const TouchEvent& event) {
        toFront();
        timer::cancel(fading_);
        // Stops a slide to the edge that is still running, which would pull the button from under
        // the finger.
        tween::cancel(this);
        alpha = 1;
        input::setFocus(this, event.id);
        grip_ = event.point() - position();
    }

    void putDown(const TouchEvent& event) {
        grip_.reset();
        fading_ = timer::after(this, 2s, [this] { alpha = restingAlpha; });
        // Slides to the nearer side edge; the height stays where the finger left it.
        tween::to(this, {.time = 300ms, .x = x <= farthest.x / 2 ? 0 : farthest.x});
        input::clearFocus(event.id);
    }

    /// From the corner to the finger, while it is held.
    std::optional<Point> grip_;
    timer::Handle fading_;
    timer::Handle showing_;
};

Shared<Buoy> button;

}  // namespace

void create(std::function<void()> listener) {
    if (display::exists(button)) return show();
    button = display::make<Buoy>({}, std::move(listener));
}

void show() {
    if (display::exists(button)) button->show();
}

void hideBuoy() {
    if (display::exists(button)) button->hide();
}

}  // namespace buoy
