#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "base/time.h"
#include "platform/geometry.h"

namespace convertMod {

/// Where `convertMod::goto_` leads: the first of `position`, `sceneName`, `pos` and `absolutePos` that is given.
struct Navigation {
    std::optional<int> position;
    std::optional<int> buildingType;
    std::string sceneName;
    bool overlay = false;
    std::optional<int> tabId;
    /// A scroll position of the home map.
    std::optional<Point> pos;
    /// Where the finger points in the current scene.
    std::optional<Point> absolutePos;
    Millis delay{};
    /// When a `pos` navigation has finished scrolling.
    std::function<void()> listener;
};

/// The parameters for whichever tabbed overlay is named: the tab goes as the field that all of them have.
std::any tabParams(int tabId);

}  // namespace convertMod
