#pragma once

#include "platform/display.h"

/// The eagles that now and then cross the world and dungeon maps.
namespace mapDynamicMod {

/// Returns their layer, for the map's scroll group.
Group initMapDynamic();
void cleanMapDynamic();

}  // namespace mapDynamicMod
