#include "game/rules/troopCounts.h"

#include <algorithm>

#include "game/rules/runtimeLookups.h"

namespace logicMod {

void handleDiscipleReduce(const TroopMap& troops) {
    for (const auto& [type, number] : troops) {
        const auto guards = ensureDisciple(type);
        guards->Count = std::max<std::int64_t>(guards->Count - number, 0);
    }
}

void handleDiscipleHurt(const TroopMap& troops) {
    for (const auto& [type, number] : troops) ensureDisciple(type)->RepairCount += number;
}

void recountDiscipleTotals(const std::vector<int>& discipleTypes) {
    for (const int type : discipleTypes) {
        if (type != 0) ensureDisciple(type)->Total = getDiscipleTotalNum(type);
    }
}

void handleDiscipleReturn(const TroopMap& troops) {
    for (const auto& [type, number] : troops) {
        if (const auto guards = getDiscipleInfo(type)) {
            guards->Count += number;
        } else {
            addDisciple(type, number);
        }
    }
}

}  // namespace logicMod
