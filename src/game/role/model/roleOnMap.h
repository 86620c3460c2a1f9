#pragma once

#include "core/hooks.h"

/// What the role's skills and changes do to the world map, which the world's model answers.
namespace roleOnMap {

/// The city leaves its tile for another, and the player's sight goes with it.
inline Hook<void(int fromX, int fromY, int x, int y)> moveCity;
/// A gathering march turned home leaves its tile to nobody, and its sight there closes.
inline Hook<void(int x, int y)> leaveGathering;
/// The elements on the map are drawn again after the role's marches or its name have changed.
inline Hook<void()> redraw;

}  // namespace roleOnMap
