#pragma once

#include <utility>

#include "game/services/model/discipleRecords.h"

namespace dungeonMod {

/// The player's guards inside the current dungeon.
Rows<Disciple> getSelfDiscipleData();

/// The tile of the player's stronghold there.
std::pair<int, int> getSelfDungeonNpcPos();

}  // namespace dungeonMod
