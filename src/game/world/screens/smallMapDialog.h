#pragma once

#include "game/world/screens/map/tileMapUtils2.h"

/// The overview of the whole world.
namespace smallMapDialog {

void create(const WorldTileMap& mapGroup);

}  // namespace smallMapDialog
