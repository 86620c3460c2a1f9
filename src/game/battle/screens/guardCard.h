#pragma once

#include "platform/text.h"

/// What the army set-up and its guard chooser both draw.
namespace setArmiesDialog {

/// The card of one of the player's troop types, with the stars of its class.
Group addGuardCard(const Group& parent, int discipleType, Point position, double scale = 1);
/// Empty for an unknown type.
std::string guardName(int discipleType);

/// Puts the resource's small icon where a left-aligned amount starts, and moves the amount on.
void putResourceIconBefore(const Text& amount, int resource);

}  // namespace setArmiesDialog
