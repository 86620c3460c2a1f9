#pragma once

#include <functional>

/// Offers to explore a tile in the fog.
namespace fogInfoDialog {

void create(int x, int y, std::function<void(int halfWidth)> onExplored);

}  // namespace fogInfoDialog
