#pragma once

#include <array>
#include <optional>

#include "game/rules/formation.h"

/// A slot as the battle preparation edits it.
struct FormationRow {
    int discipleType = 0;
    std::int64_t discipleNum = 0;
    int foramtionPos = 0;

    bool operator==(const FormationRow&) const = default;
};

using FormationRows = std::array<FormationRow, formationSlots>;

/// Saved line-ups, which list only the slots that hold troops.
namespace pvpMod {

FormationRows changeformation(const Formation& lineUp);
std::optional<std::int64_t> getNum(const Formation& lineUp, int pos);
std::optional<int> getType(const Formation& lineUp, int pos);

/// Whether the player could field a stronger line-up now.
bool compare(const Formation& lineUp);

/// Of two entries for one troop type, the later counts.
TroopMap updateDisciple(const Formation& troops);
std::int64_t totalDisciple(const TroopMap& troops);

}  // namespace pvpMod
