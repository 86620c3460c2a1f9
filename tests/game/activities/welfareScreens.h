#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/input.h"
#include "tests/support/requestTest.h"

/// The shown items of this name, top first.
inline std::vector<inspect::Item> itemsNamedTopFirst(const std::string& name) {
    std::vector<inspect::Item> found;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == name) found.push_back(item);
    }
    std::ranges::sort(found, {}, [](const inspect::Item& item) { return item.bounds.center().y; });
    return found;
}

/// Whether the object or one of the groups holding it is drawn grey.
inline bool isGrey(Object object) {
    for (; object; object = object->parent()) {
        if (object->effect == display::Effect::grayscale) return true;
    }
    return false;
}

/// Half a second of frames, for the dialogs to open and their answers to land.
inline void settle() {
    for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
}

inline void tapAt(Point point) {
    input::postTouch(TouchPhase::began, point);
    input::postTouch(TouchPhase::ended, point);
    settle();
}
