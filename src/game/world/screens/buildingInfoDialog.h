#pragma once

/// What a fixed building of the world says about itself.
namespace buildingInfoDialog {

/// Opens nothing when no fixed building stands on the tile.
void openAt(int x, int y);

}  // namespace buildingInfoDialog
