/*
 * Turns finger phases into touch events and taps for display objects, keeping one record per
 * finger from its beginning to its end. `touch` and `pinch` both feed `begin`, `move` and `end`,
 * which send events through `deliver`: to the finger's focus if it has one, else to the first
 * object under it that accepts. A finger that ends without having become a drag also makes a tap.
 * Listeners run in the middle of these steps.
 */
#include "platform/touchRouter.h"

#include "platform/clock.h"
#include "platform/inspect.h"

namespace input {
namespace {

constexpr double dragDistance = 10;
constexpr double farAway = 10000;
constexpr Millis doubleTapTime = 300ms;

// Clipping to the screen keeps parts that hang outside it from counting. An object over half of
// the screen passes, one over a quarter does not.
bool coversMuchOfTheScreen(const Object& object) {
    const Bounds shown = object->contentBounds().intersected(SCREEN_BOUNDS);
    return shown.width() * shown.height() > SCREEN_W * SCREEN_H / 3;
}

}  // namespace

void TouchRouter::touch(TouchPhase phase, Point point, int id) {
    if (phase == TouchPhase::began) {
        if (fingers_.contains(id)) end(id, TouchPhase::cancelled);
        if (isMultitouch || fingers_.empty()) begin(id, point);
    } else if (fingers_.contains(id)) {
        // The last position counts before the end does, so a finger that jumps far on its release
        // becomes a drag and makes no tap.
        move(id, point);
        if (phase != TouchPhase::moved) end(id, phase);
    }
}

void TouchRouter::pinch(Point center, double factor) {
    constexpr int left = -1, right = -2;
    constexpr int steps = 8;
    constexpr Point reach{100, 0};
    if (!isMultitouch || !fingers_.empty()) return;
    // The second beginning marks both fingers as drags, so a pinch makes no tap. With a factor of
    // 1.15 they go from 100 to 115 on either side of the center.
    begin(left, center - reach, center);
    begin(right, center + reach, center);
    for (int step = 1; step <= steps; ++step) {
        const Point spread = reach * std::lerp(1.0, factor, static_cast<double>(step) / steps);
        move(left, center - spread);
        move(right, center + spread);
    }
    end(right, TouchPhase::ended);
    end(left, TouchPhase::ended);
}

void TouchRouter::cancelAll() {
    while (!fingers_.empty()) {
        auto& [id, finger] = *fingers_.begin();
        finger.point.y += farAway;
        end(id, TouchPhase::cancelled);
    }
}

// An id of 0 stands for every finger that is down. An empty object takes the focus away, and
// `deliver` then searches under the finger again.
void TouchRouter::setFocus(const Object& object, int id) {
    for (auto& [fingerId, finger] : fingers_) {
        if (id == 0 || id == fingerId) finger.focus = object;
    }
}

void TouchRouter::handOver(const TouchEvent& event, const Object& object) {
    const auto found = fingers_.find(event.id);
    if (found == fingers_.end()) return;
    Finger& finger = found->second;
    const Object holder = finger.focus ? finger.focus : finger.taker;
    finger.isDrag = true;
    if (holder && holder != object) {
        TouchEvent cancelled = eventOf(event.id, TouchPhase::cancelled);
        (std::abs(event.travel().x) > std::abs(event.travel().y) ? cancelled.x : cancelled.y) += farAway;
        holder->dispatchTouch(cancelled);
    }
    setFocus(object, event.id);
}

TouchEvent TouchRouter::eventOf(int id, TouchPhase phase) const {
    const Finger& finger = fingers_.at(id);
    return {phase, finger.point.x, finger.point.y, finger.start.x, finger.start.y, id, deviceClock::uptime()};
}

void TouchRouter::begin(int id, Point point, std::optional<Point> aim) {
    fingers_[id] = {.start = point, .point = point, .aim = aim};
    if (fingers_.size() > 1) {
        for (auto& [other, finger] : fingers_) finger.isDrag = true;
    }
    const Object taker = deliver(id, TouchPhase::began);
    fingers_.at(id).taker = taker;
}

void TouchRouter::move(int id, Point point) {
    Finger& finger = fingers_.at(id);
    if (std::exchange(finger.point, point) == point) return;
    // A move by (6, 8) is exactly 10 long and not yet a drag, while (6, 9) is one. This is true at
    // most once per finger. A group that then takes the drag keeps this move from being delivered.
    const bool becomesDrag = !finger.isDrag && (point - finger.start).length() > dragDistance;
    finger.isDrag |= becomesDrag;
    if (!becomesDrag || !offerDrag(id)) deliver(id, TouchPhase::moved);
}

bool TouchRouter::offerDrag(int id) {
    const Object taker = fingers_.at(id).taker;
    for (Group group = taker ? taker->parent() : nullptr; group; group = group->parent()) {
        if (group->interceptDrag(eventOf(id, TouchPhase::moved))) return true;
    }
    return false;
}

void TouchRouter::end(int id, TouchPhase phase) {
    const Finger finger = fingers_.at(id);
    std::vector<Object> tapListeners;
    // Collected before the release is delivered, since its listeners may change what lies under
    // the finger.
    if (phase == TouchPhase::ended && !finger.isDrag) tapListeners = inspect::objectsAt(finger.point);
    std::erase_if(tapListeners, [](const Object& object) { return !object->hasTapListener(); });

    deliver(id, phase);
    fingers_.erase(id);
    if (!tapListeners.empty()) tap(finger.point, tapListeners);
}

Object TouchRouter::deliver(int id, TouchPhase phase) {
    const TouchEvent event = eventOf(id, phase);
    const Finger finger = fingers_.at(id);
    if (finger.focus) {
        finger.focus->dispatchTouch(event);
        return finger.focus;
    }
    for (const auto& object : inspect::objectsAt(finger.aim.value_or(finger.point))) {
        // A pinch is aimed at its center, not at its fingers, and passes over small objects there
        // to reach a large one.
        if (!object->hasTouchListener() || (finger.aim && !coversMuchOfTheScreen(object))) continue;
        if (object->dispatchTouch(event)) return object;
    }
    return {};
}

void TouchRouter::tap(Point point, const std::vector<Object>& listeners) {
    const Millis now = deviceClock::uptime();
    // The count stops at 2: a third quick tap is compared with the second and is a double one
    // again.
    const bool isDouble = lastTapTime_ && now - *lastTapTime_ < doubleTapTime && (point - lastTap_).length() < 30;
    lastTap_ = point;
    lastTapTime_ = now;
    for (const auto& object : listeners) {
        // A dialog that the release closed still shields what lay beneath it.
        if (object->isRemoved() || object->dispatchTap({point.x, point.y, isDouble ? 2 : 1})) return;
    }
}

}  // namespace input
