#pragma once

#include "platform/display.h"

/// The engine's own view of the groups at the root.
namespace display::layers {

/// The stage, the band layer and the native layer, in the order they are drawn.
std::vector<Group> all();

/// At the bottom of the stage.
Group scenes();

/// Removes them; new ones are made on the next use.
void reset();

}  // namespace display::layers
