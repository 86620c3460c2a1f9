#include "game/contest/model/lineUp.h"

#include <algorithm>

#include "game/services/model/discipleStrength.h"

namespace pvpMod {

FormationRows changeformation(const Formation& lineUp) {
    FormationRows rows;
    for (int pos = 1; pos <= formationSlots; ++pos) {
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
    return discipleMod::getTotalValue(lineUp) < discipleMod::getTotalValue(discipleMod::getMaxPowerFormation());
}

TroopMap updateDisciple(const Formation& troops) {
    TroopMap byType;
    for (const auto& slot : troops) byType[slot.type] = slot.num;
    return byType;
}

std::int64_t totalDisciple(const TroopMap& troops) {
    std::int64_t total = 0;
    for (const auto& [type, number] : troops) total += number;
    return total;
}

}  // namespace pvpMod
