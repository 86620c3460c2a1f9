#pragma once

#include <cstdint>

#include "game/rules/preparation.h"

namespace atkFuncMod {

/// Sends an army against a stronghold of the current dungeon, the prologue's or the server's.
void dungeonAtk(const FormationRecord& order);

}  // namespace atkFuncMod

namespace logicMod {

/// Seconds from the own stronghold to the tile of the current dungeon.
std::int64_t getDungeonTravelTime(int x, int y);

}  // namespace logicMod
