#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/display.h"

namespace input {

/// Follows each finger, and decides which objects hear of it.
class TouchRouter {
public:
    bool isMultitouch = false;

    void touch(TouchPhase phase, Point point, int id);
    void pinch(Point center, double factor);
    void cancelAll();

    void setFocus(const Object& object, int id);
    void handOver(const TouchEvent& event, const Object& object);

private:
    struct Finger {
        Point start;
        Point point;
        /// What took the beginning of the touch.
        Object taker;
        Object focus;
        bool isDrag = false;
        /// For the fingers of a pinch: where it is aimed.
        std::optional<Point> aim;
    };

    TouchEvent eventOf(int id, TouchPhase phase) const;
    void begin(int id, Point point, std::optional<Point> aim = {});
    void move(int id, Point point);
    void end(int id, TouchPhase phase);
    Object deliver(int id, TouchPhase phase);
    bool offerDrag(int id);
    void tap(Point point, const std::vector<Object>& listeners);

    std::map<int, Finger> fingers_;
    Point lastTap_;
    std::optional<Millis> lastTapTime_;
};

}  // namespace input
