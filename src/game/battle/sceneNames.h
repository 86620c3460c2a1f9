#pragma once

#include "game/battle/model/preparation.h"
#include "platform/display.h"

/// The full-screen dialog in which the player chooses the troops for any march, attack or saved line-up.
namespace battlePrepareDialog {

/// When the battle cannot start, says why and returns nothing.
Group create(const BattlePreparation& options);

}  // namespace battlePrepareDialog
