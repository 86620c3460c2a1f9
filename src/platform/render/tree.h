#pragma once

#include "platform/display.h"

namespace render {

/// Draws an object and all inside it. `view` leads from its parent's coordinates to the target's pixels, of which
/// only `visible` are touched; `screenScale` is the pixels to a design point.
void drawTree(const display::DisplayObject& root, const Matrix& view, double screenScale, const Bounds& visible);

}  // namespace render
