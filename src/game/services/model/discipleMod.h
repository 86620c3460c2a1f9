#pragma once

#include "game/rules/formation.h"

namespace discipleMod {

/// The battle value of a line-up.
double getTotalValue(const Formation& slots);
/// The strongest line-up of the guards at home, or of those inside the current dungeon.
Formation getMaxPowerFormation(bool inDungeon = false);

}  // namespace discipleMod
