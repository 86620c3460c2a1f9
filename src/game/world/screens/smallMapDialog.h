#pragma once

#include "game/world/screens/map/tileMapUtils2.h"

/// The overview of the whole world.
namespace smallMapDialog {

Group create(const WorldTileMap& mapGroup);

}  // namespace smallMapDialog
