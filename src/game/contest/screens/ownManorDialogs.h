#pragma once

#include "game/contest/screens/contestMap.h"

/// What happened to the player's manors: attacks that drove him out or were beaten off, and expulsions.
namespace hegemonyMessageDialog {
Group create();
}  // namespace hegemonyMessageDialog

/// Moves free troops from home into the manor that the player holds.
namespace hegemonyDiscipleDialog {
Group newView(const ContestMap& map = {});
}  // namespace hegemonyDiscipleDialog
