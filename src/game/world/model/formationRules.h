#pragma once

#include <array>

#include "game/role/model/jobBuffs.h"
#include "game/rules/formation.h"
#include "game/rules/marchFormation.h"
#include "game/rules/marchRecords.h"

namespace logicMod {

struct StrongestLineUp {
    Formation mostStrongFormation;  ///< Six slots, or none for a player without guards.
    std::int64_t roleFightPower = 0;
};

StrongestLineUp generateMostStrongFormation(bool includeMarching = true);

/// Takes guards away, from the last slot to the first, for as long as the rest still carry the load.
Formation getMostLoardFormation(std::int64_t targetLoad, Formation formation);

bool checkIfFormationAlldie(const Formation& formation);

}  // namespace logicMod
