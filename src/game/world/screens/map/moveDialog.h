#pragma once

#include <functional>

namespace mapUiMod {

/// Offers to move the own city to the tile, or says why it cannot be moved. When `onMoved` runs, the city's point is
/// cached at its new tile.
void createMoveDialog(int x, int y, std::function<void()> onMoved = {});

}  // namespace mapUiMod
