/*
 * Works out from a donation's reply how the alliance's technologies grew, in the form of bar
 * fillings. risenTechs pairs the old and new states, fillsOf splits a rise into one filling per
 * level, and expGained sums those fillings, so its total follows the same clamped levels.
 */
#include "game/shop/model/techDonation.h"

#include <algorithm>

#include "game/rules/allianceTechTables.h"
#include "game/rules/rounding.h"
#include "game/shop/model/itemUse.h"

namespace techDonation {

Result resultOf(const ItemUseReply& reply) {
    return record::read<Result>(reply.UpdateFields);
}

namespace {

/// What it takes to leave a level; at the highest, what it took to reach it.
std::int64_t needAt(int techId, int level) {
    auto row = allianceMod::getTcAllianceTechLevel(techId, logicMod::plusOne(level));
    if (!row) row = allianceMod::getTcAllianceTechLevel(techId, level);
    return row ? row->UpgradeExp : 0;
}

}  // namespace

std::vector<Rise> risenTechs(const Result& result) {
    auto before = result.OldAllianceTech;
    auto after = result.NewAllianceTech;
    std::ranges::stable_sort(before, {}, &TechState::TechId);
    std::ranges::stable_sort(after, {}, &TechState::TechId);
    std::vector<Rise> rises;
    for (std::size_t i = 0; i < after.size(); ++i) {
        // The old list has no partner for this place, so the rise starts at level 0 with no
        // experience.
        if (i >= before.size()) {
            rises.push_back({{.TechId = after[i].TechId}, after[i]});
        } else if (after[i].TechLv > before[i].TechLv || after[i].TechExp > before[i].TechExp) {
            rises.push_back({before[i], after[i]});
        }
    }
    return rises;
}

std::int64_t expGained(const Rise& rise) {
    std::int64_t gain = 0;
    for (const Fill& fill : fillsOf(rise)) gain += fill.to - fill.from;
    return gain;
}

int Fill::steps() const {
    if (need <= 0) return 1;
    const std::int64_t gain = std::clamp<std::int64_t>(to - from, 0, need);
    // Rounded up: a gain of 30 in a need of 200 gives (3000 + 199) / 200 = 15, so 16 steps.
    return static_cast<int>((gain * 100 + need - 1) / need) + 1;
}

std::vector<Fill> fillsOf(const Rise& rise) {
    const int techId = rise.after.TechId;
    const int last = std::clamp(rise.after.TechLv, 0, std::max(allianceMod::getAllianceTech(techId).MaxLevel, 0));
    const int first = std::clamp(rise.before.TechLv, 0, last);
    std::vector<Fill> fills;
    for (int level = first; level <= last; ++level) {
        const std::int64_t need = needAt(techId, level);
        // Only the first level starts partway and only the last ends partway. From level 2 with 50
        // to level 3 with 20, and a need of 100 at level 2, the fillings are 50 to 100 and 0 to
        // 20, a gain of 70.
        fills.push_back(
            {level, level == first ? rise.before.TechExp : 0, level == last ? rise.after.TechExp : need, need});
    }
    return fills;
}

}  // namespace techDonation
