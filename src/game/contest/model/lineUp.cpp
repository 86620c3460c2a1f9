/*
 * Reads saved line-ups by position and converts them, either into a full set of rows for editing
 * or into numbers by troop type.
 */
#include "game/contest/model/lineUp.h"

#include <algorithm>
#include <limits>

#include "game/services/model/discipleStrength.h"

namespace pvpMod {

FormationRows changeformation(const Formation& lineUp) {
    FormationRows rows;
    for (int pos = 1; pos <= formationSlots; ++pos) {
        // Positions count from 1 and rows from 0. A line-up with only position 3 fills `rows[2]`;
        // the other rows get type 0 and number 0 but keep their position.
        rows[pos - 1] = {getType(lineUp, pos).value_or(0), getNum(lineUp, pos).value_or(0), pos};
    }
    return rows;
}

std::optional<std::int64_t> getNum(const Formation& lineUp, int pos) {
    const auto slot = std::ranges::find(lineUp, pos, &FormationSlot::pos);
    if (slot == lineUp.end()) return {};
    return slot->num;
}

std::optional<int> getType(const Formation& lineUp, int pos) {
    const auto slot = std::ranges::find(lineUp, pos, &FormationSlot::pos);
    if (slot == lineUp.end()) return {};
    return slot->type;
}

bool compare(const Formation& lineUp) {
    // An equal value is not stronger, so the player's best line-up itself gives false.
    return discipleMod::getTotalValue(lineUp) < discipleMod::getTotalValue(discipleMod::getMaxPowerFormation());
}

TroopMap updateDisciple(const Formation& troops) {
    TroopMap byType;
    // Assigns rather than adds: 100 and then 50 of one type leave 50.
    for (const auto& slot : troops) byType[slot.type] = slot.num;
    return byType;
}

std::int64_t totalDisciple(const TroopMap& troops) {
    // Counts below 0 count as none, and the sum stops at the largest number rather than wrap.
    std::int64_t total = 0;
    for (const auto& [type, number] : troops) {
        // The second bound is the room left below the limit, so the addition itself cannot
        // overflow.
        total += std::min(std::max<std::int64_t>(number, 0), std::numeric_limits<std::int64_t>::max() - total);
    }
    return total;
}

}  // namespace pvpMod
