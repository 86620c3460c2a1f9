#pragma once

#include "game/rules/formation.h"

/// How many guards there are, and what they are worth in a fight.
namespace discipleMod {

/// The healthy guards at home.
std::int64_t getFreeDiscipleNum();
/// The number of troop types that have wounded.
int getCureDiscipleNum();

/// The battle value of that many guards, with the lord's bonuses; 0 for an unknown type.
double getOneDiscipleValue(int discipleType, std::int64_t count);
double getTotalValue(const Formation& formation);

/// The six most valuable stacks at home or in the dungeon, each as large as the leadership allows, the best in slot 1.
Formation getMaxPowerFormation(bool inDungeon = false);

}  // namespace discipleMod
