#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/inspect.h"

namespace drive {

/// Where the player is, for weighing the monkey's targets and for its tally: the overlay or else the scene, and the
/// dialog that holds the input above it, if any, as "scene>dialog". A dialog is named by its class, or by its first
/// text without digits when it is made of the shared widgets alone.
std::string currentPlace();

/// Whether a scene or dialog of a place is only a moment that the player passes through (the clouds of a change of
/// scene, a blocker while something moves, a backdrop between account screens), not one to stand on and play.
inline bool isMoment(std::string_view name) {
    return name.starts_with("moment@");
}

/// What takes a touch in the middle of the screen, with the classes of its parents, for a report of a stuck screen.
std::string describeInputHolder();

/// Whether a listener belongs to the overlay, or without one to the scene: not to the HUD or another layer above.
bool isOnScreen(const Object& listener);

/// A map takes taps over the whole screen and finds what lies under them itself: the centres of its pictures that a
/// player would tap (a building, a town, a camp), when `listener` is such a map of a scene.
std::vector<Point> picturesOfMap(const Object& listener, const std::vector<inspect::Item>& items);

}  // namespace drive
