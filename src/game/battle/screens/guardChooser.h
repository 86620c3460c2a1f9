#pragma once

#include <functional>
#include <optional>

#include "game/rules/formation.h"

namespace setArmiesDialog {

struct GuardChooserOptions {
    /// The line-up so far, whose troop types are not offered.
    Formation embattle;
    /// What the army is to gather.
    std::optional<int> resource;
    /// Offers the dungeon's own troops, as many to a slot as its leadership allows.
    bool inDungeon = false;
    /// Gets the type and the count.
    std::function<void(const FormationSlot&)> onChosen;
};

/// The popup that fills one empty slot.
void showGuardChooser(const GuardChooserOptions& options);

}  // namespace setArmiesDialog
