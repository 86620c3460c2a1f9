#pragma once

#include <algorithm>

#include "core/globals.h"
#include "platform/inspect.h"
#include "tests/support/modelTest.h"

/// A model test that also looks at the screen and touches it.
class CommonScreenTest : public ModelTest {
protected:
    static void wait(Millis span) {
        for (Millis passed{}; passed < span; passed += 2ms) engine::step(2ms);
    }

    /// The shown texts and pictures whose name ends like this.
    static std::vector<Object> shown(std::string_view ending) {
        std::vector<Object> found;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name.ends_with(ending)) found.push_back(item.object);
        }
        return found;
    }

    static bool isShown(std::string_view ending) { return !shown(ending).empty(); }

    static void touch(Point from, Point to) {
        input::postTouch(TouchPhase::began, from);
        if (to != from) input::postTouch(TouchPhase::moved, to);
        input::postTouch(TouchPhase::ended, to);
        wait(2ms);
    }

    static void tap(Point point = {HALF_W, SCREEN_H - 20}) { touch(point, point); }

    std::function<void()> counter() {
        return [this] { ++calls; };
    }

    int calls = 0;
};
