#pragma once

#include <functional>

#include "game/rules/formation.h"
#include "game/services/model/discipleRecords.h"

namespace discipleMod {

/// The battle value of a line-up.
double getTotalValue(const Formation& slots);
/// The strongest line-up of the guards at home, or of those inside the current dungeon.
Formation getMaxPowerFormation(bool inDungeon = false);

/// Collects a finished batch of recruits.
void discipleRecruitingComplete(const Row<RecruitBatch>& batch, std::function<void()> callback = {});

}  // namespace discipleMod
