#pragma once

#include "../media/stageTest.h"
#include "platform/inspect.h"
#include "platform/shapes.h"

/// Plays touches as a finger would, and reads the screen.
class WidgetTest : public StageTest {
protected:
    static void touch(TouchPhase phase, Point point, int finger = 1) {
        input::postTouch(phase, point, finger);
        engine::step(0ms);
    }

    static void tap(Point point) {
        touch(TouchPhase::began, point);
        touch(TouchPhase::ended, point);
    }

    static void tap(std::string_view name) {
        const auto item = find(name);
        ASSERT_TRUE(item) << name << " is not on screen";
        tap(item->bounds.center());
    }

    /// Touches the first point, moves through the others, and lets go at the last.
    static void drag(const std::vector<Point>& path) {
        touch(TouchPhase::began, path.front());
        for (const Point point : path) touch(TouchPhase::moved, point);
        touch(TouchPhase::ended, path.back());
    }

    /// The topmost text or picture of that name.
    static std::optional<inspect::Item> find(std::string_view name) {
        const auto items = inspect::visibleItems();
        const auto found = std::ranges::find(items.rbegin(), items.rend(), name, &inspect::Item::name);
        return found == items.rend() ? std::nullopt : std::optional(*found);
    }

    static bool sees(std::string_view name) { return find(name).has_value(); }

    /// Whether a tap in the middle of the screen gets through to what lies beneath everything.
    static bool touchesPass() {
        bool wasReached = false;
        const auto floor = display::newTouchArea({});
        floor->toBack();
        floor->onTap([&] { wasReached = true; });
        tap(SCREEN_CENTER);
        floor->removeSelf();
        return wasReached;
    }
};
