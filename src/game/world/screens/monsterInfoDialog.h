#pragma once

#include "game/world/model/mapPoint.h"

/// Shows a monster of the world map, and offers to attack it.
namespace monsterInfoDialog {

void create(const Row<MapPoint>& monster);

}  // namespace monsterInfoDialog
