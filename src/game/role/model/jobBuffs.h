#pragma once

#include <array>

#include "game/rules/fightStats.h"

/// The lord's bonuses for one troop class, in percent; `job` and the final modifiers stay 0.
using JobBuffs = FightStats;

namespace logicMod {

/// For the classes 1 to 4; read one with `nth(buffs, job)`. It asks for fifty-odd buffs, so keep it out of loops.
std::array<JobBuffs, 4> getJobBuffs();

}  // namespace logicMod
