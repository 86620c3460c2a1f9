/*
 * Applies losses, wounds and fresh totals to the guard records, fetched by type through
 * ensureDisciple. The first two leave Total alone; recountDiscipleTotals sets it.
 */
#include "game/services/model/troopCounts.h"

#include <algorithm>

#include "game/rules/runtimeLookups.h"
#include "game/services/model/disciple.h"

namespace logicMod {

using models::disciple::ensureDisciple;

void handleDiscipleReduce(const TroopMap& troops) {
    for (const auto& [type, number] : troops) {
        const auto guards = ensureDisciple(type);
        // Losses beyond the stock stop at 0: 5 guards less 8 leave 0, not -3.
        guards->Count = std::max<std::int64_t>(guards->Count - number, 0);
    }
}

void handleDiscipleHurt(const TroopMap& troops) {
    for (const auto& [type, number] : troops) ensureDisciple(type)->RepairCount += number;
}

void recountDiscipleTotals(const std::vector<int>& discipleTypes) {
    for (const int type : discipleTypes) {
        // Type 0 is skipped, so no record is fetched for it.
        if (type != 0) ensureDisciple(type)->Total = getDiscipleTotalNum(type);
    }
}

}  // namespace logicMod
