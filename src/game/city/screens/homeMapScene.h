#pragma once

#include "game/city/sceneNames.h"
#include "platform/display.h"

/// What other features ask of the home city. While another scene is current, each does nothing or answers nothing.
/// The map itself is the scene's `mapBgGroup` (see `gameUiMod::MapScene`), a `MapScrollView`.
namespace homeMapScene {

bool isCurrent();

/// Brings every building, plot, harvest badge and lock up to date with the records.
void resumeHomeMap();

/// Harvests every building that is worth it.
void collectAllHarvest();

/// The object at a home, plot or special position.
Group findBuilding(int position);

}  // namespace homeMapScene
