#pragma once

#include <cstdint>
#include <vector>

#include "game/rules/formation.h"

/// Changes of the guard counts after a fight. A type without a record gets one.
namespace logicMod {

/// Takes guards out of the idle counts, which stop at 0.
void handleDiscipleReduce(const TroopMap& troops);

/// Guards back from a march: the total holds them already.
void handleDiscipleReturn(const TroopMap& troops);

/// Counts guards as wounded. Those wounded at home must also be taken out of the idle counts.
void handleDiscipleHurt(const TroopMap& troops);

/// All wounded guards.
std::int64_t getTotalDiscipleRepairCout();
/// The wounded guards that the running cure does not treat.
std::int64_t getRepairCountExceptQueue();

/// Sets `Total` of these types to the guards at home plus those on the march. Empty slots (type 0) are skipped.
void recountDiscipleTotals(const std::vector<int>& discipleTypes);

}  // namespace logicMod
