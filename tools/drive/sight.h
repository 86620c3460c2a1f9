#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/inspect.h"

namespace drive {

/// What a look at the screen finds for the monkey's finger: the targets that no screen-wide layer lies over, sorted
/// by what they are, and that layer.
struct Sight {
    /// What is shown, texts and pictures.
    std::vector<inspect::Item> items;
    std::vector<Point> targets;
    /// Those on the buttons that a player seldom taps, kept apart from `targets`.
    std::vector<Point> seldomTargets;
    /// Those of them that are close buttons.
    std::vector<Point> closeTargets;
    /// Those of the HUD and the other layers above the screen.
    std::vector<Point> outsideTargets;
    /// The areas of the targets that take input, the seldom ones among them.
    std::vector<Bounds> targetBounds;
    /// The listener over the whole screen, if any: a map, or the mask of a dialog.
    Object blocker;
    /// Whether a target beside the floating button's takes input.
    bool takesInput = false;
};

Sight lookAtScreen();

/// The texts on screen without digits, which a clock or a count changes by itself.
std::vector<std::string> wordsShown(const std::vector<inspect::Item>& items);

}  // namespace drive
