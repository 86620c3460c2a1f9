/*
 * Moves guards between the idle, wounded and total counts of their records. Reducing, hurting and
 * returning known types leave Total alone, so recountDiscipleTotals must run after the idle counts
 * and marches are up to date.
 */
#include "game/rules/troopCounts.h"

#include <algorithm>

#include "game/rules/discipleRecords.h"
#include "game/rules/runtimeLookups.h"

namespace logicMod {

void handleDiscipleReduce(const TroopMap& troops) {
    for (const auto& [type, number] : troops) {
        const auto guards = ensureDisciple(type);
        // Taking 80 from 50 leaves 0, not -30.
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
            // No record means that no total holds these guards yet, so both counts must rise.
            addDisciple(type, number);
        }
    }
}

std::int64_t getTotalDiscipleRepairCout() {
    std::int64_t sum = 0;
    for (const auto& guards : runtime::data::TbDisciple) sum += std::max<std::int64_t>(guards->RepairCount, 0);
    return sum;
}

std::int64_t getRepairCountExceptQueue() {
    const auto& cure = runtime::data::TbDiscipleCureQueue;
    std::int64_t sum = getTotalDiscipleRepairCout();
    // The shorter list sets the end, so a type without a number is not read.
    for (std::size_t i = 0; i < std::min(cure.CureTypeList.size(), cure.CureNumList.size()); ++i) {
        const auto guards = getDiscipleInfo(cure.CureTypeList[i]);
        // Subtracts no more than the type's wounded: with 30 wounded and 50 in the cure, 30 go and
        // the type adds 0.
        if (guards && guards->RepairCount > 0) sum -= std::min(cure.CureNumList[i], guards->RepairCount);
    }
    return sum;
}

}  // namespace logicMod
