#pragma once

#include <map>

#include "game/rules/formation.h"
#include "platform/display.h"

namespace gameUiMod {

struct ArmyFormationOptions {
    Group parent;
    /// The top left corner of a view as wide as the screen.
    double x = 0;
    double y = 0;
    Formation formation;
    /// By troop class.
    std::map<int, int> starRank;
    /// The names: 1 outlined, for dark grounds; 2 plain, for paper; anything else none.
    int txtType = 1;
};

/// The six slots of a formation, with a battle card, a name and a count in each that is occupied.
Group createArmyFormation(const ArmyFormationOptions& options);

}  // namespace gameUiMod
