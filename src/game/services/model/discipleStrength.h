#pragma once

#include "base/shared.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/formation.h"

/// How many guards there are, and what they are worth in a fight.
namespace discipleMod {

/// The healthy guards at home.
std::int64_t getFreeDiscipleNum();
/// The number of troop types that have wounded.
int getCureDiscipleNum();

/// The battle value of that many guards, with the lord's bonuses (a dungeon's own troops have none); 0 for an unknown
/// type. It only orders and compares.
double getOneDiscipleValue(int discipleType, std::int64_t count, bool inDungeon = false);
double getTotalValue(const Formation& formation);
/// The value of the guards of a type that one slot can hold, as many as the lord's leadership allows; 0 without any.
double getDiscipleBattleValue(int discipleType, bool inDungeon = false);
/// The guards at home or in the dungeon, the most valuable first, of equal ones the higher type first.
/// Types without guards take part, with the value 0.
Rows<Disciple> getDiscipleListByBattleValue(bool inDungeon = false);

/// The six most valuable stacks at home or in the dungeon, each as large as the leadership allows, the best in slot 1.
Formation getMaxPowerFormation(bool inDungeon = false);

}  // namespace discipleMod

namespace logicMod {
/// The guards at home, or those inside the current dungeon, from the highest troop type down.
Rows<Disciple> sortDisciple(bool inDungeon = false);
}  // namespace logicMod
