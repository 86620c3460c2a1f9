#pragma once

#include <cstdint>

#include "game/rules/formation.h"

/// What guards add to a fight power.
namespace logicMod {

/// Of that many guards of the type: their count to the power 0.75 times the type's power, rounded up.
std::int64_t troopPower(int type, std::int64_t troops);
/// The summed power of a line-up's guards.
std::int64_t getBattleArrayFightPower(const Formation& formation);

}  // namespace logicMod
