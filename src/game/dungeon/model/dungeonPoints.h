#pragma once

#include "game/dungeon/model/dungeonRecords.h"

namespace mapDataMod {

/// Stores the strongholds of a dungeon among the map's points, and hands the own one to `dungeonMod`.
void saveDungeonMapData(const DungeonReply& dungeon);

}  // namespace mapDataMod
