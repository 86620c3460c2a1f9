#pragma once

#include <array>

#include "game/rules/fightStats.h"
#include "game/rules/formation.h"
#include "game/rules/marchRecords.h"

/// The lord's bonuses for one troop class, in percent; `job` and the final modifiers stay 0.
using JobBuffs = FightStats;

namespace logicMod {

/// Always six slots; they are empty when a list is missing.
Formation generateFormation(const std::vector<int>& types, const std::vector<std::int64_t>& numbers);
Formation generateFormation(const FightRecord& march);

/// For the classes 1 to 4; read one with `nth(buffs, job)`. It asks for fifty-odd buffs, so keep it out of loops.
std::array<JobBuffs, 4> getJobBuffs();

struct StrongestLineUp {
    Formation mostStrongFormation;  ///< Six slots, or none for a player without guards.
    std::int64_t roleFightPower = 0;
};

StrongestLineUp generateMostStrongFormation(bool includeMarching = true);

/// Takes guards away, from the last slot to the first, for as long as the rest still carry the load.
Formation getMostLoardFormation(std::int64_t targetLoad, Formation formation);

bool checkIfFormationAlldie(const Formation& formation);

}  // namespace logicMod
