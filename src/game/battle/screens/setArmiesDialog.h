#pragma once

#include "game/rules/preparation.h"
#include "platform/display.h"

/// The first tab of the battle preparation: six slots to fill, and the button that hands them to `atkFunc`.
namespace setArmiesDialog {

Group create(const Group& parent, const BattlePreparation& battle);

}  // namespace setArmiesDialog
