#pragma once

#include "game/rules/marchRecords.h"

namespace missionArmiesDialog {

/// A page with the march's status, time, load and line-up.
void showDetails(const FightRecord& march);

}  // namespace missionArmiesDialog
