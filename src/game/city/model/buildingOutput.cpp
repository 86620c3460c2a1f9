/*
 * Works out hourly output and storage from the level rows of the buildings and the role's buffs.
 * There are two paths: a single building gets percentages and fixed parts, while the city totals
 * first add up the base values and then apply percentages only. Resources are matched by index
 * throughout, so the order of the five entries must agree between rows, buffs and results.
 */
#include "game/city/model/buildingOutput.h"

#include "core/tables/getSettingMod.h"
#include "game/role/model/buffMod.h"
#include "game/rules/buildingMod.h"
#include "game/rules/rounding.h"

namespace buildingMod {
namespace {

using buffMod::BuffAddition;
using buffMod::getBuffAddition;

/// In the order of the resources; crystal has no buff of its own.
constexpr std::array<std::optional<int>, 5> ownOutputBuffs{std::nullopt, buffType::ironOutput, buffType::woodOutput,
                                                           buffType::foodOutput, buffType::mithrilOutput};

// A resource's own buff and the shared one are added, not multiplied: 5 and 10 percent make 15.
// Crystal has an empty entry and gets the shared part alone.
BuffAddition outputBuff(std::size_t resource) {
    const auto own = ownOutputBuffs[resource] ? getBuffAddition(*ownOutputBuffs[resource]) : BuffAddition{};
    const auto shared = getBuffAddition(buffType::allOutput);
    return {own.fixed + shared.fixed, own.percent + shared.percent};
}

// Fractions are dropped: 105 raised by 10 percent is 115.5 and becomes 115.
std::int64_t raised(std::int64_t base, double percent) {
    return logicMod::roundDown(logicMod::raiseByPercent(static_cast<double>(base), percent));
}

ResVector raised(ResVector amounts, const ResPercents& percents) {
    for (std::size_t i = 0; i < amounts.size(); ++i) amounts[i] = raised(amounts[i], percents[i]);
    return amounts;
}

// Null when there is no building, which the callers treat as zero output and storage.
Ref<const BuildingLevelRow> levelRowOf(const Row<Building>& building) {
    return building ? getTcBuildingLevel(building->BuildingType, building->Level) : nullptr;
}

// The member pointer picks the column, so output and capacity share one loop. Buildings without a
// level row add nothing.
ResVector sumOverCity(ResVector BuildingLevelRow::*column) {
    ResVector sums{};
    for (const auto& building : getAllBuildings()) {
        const auto row = levelRowOf(building);
        for (std::size_t i = 0; row && i < sums.size(); ++i) sums[i] += ((*row).*column)[i];
    }
    return sums;
}

}  // namespace

OutputCapacity getResBuildingOutputCapacity(int position) {
    const auto row = levelRowOf(getBuildingInfo(position));
    for (std::size_t i = 0; row && i < row->Output.size(); ++i) {
        // The first resource with a nonzero output decides, and its index also selects the
        // capacity.
        if (row->Output[i] == 0) continue;
        const auto output = outputBuff(i);
        const auto storage = getBuffAddition(buffType::allStorage);
        // The fixed part comes after the percentage and is not raised by it: 1000 with 20 percent
        // and 50 fixed gives 1250.
        return {raised(row->Output[i], output.percent) + output.fixed,
                raised(row->Capacity[i], storage.percent) + storage.fixed};
    }
    return {};
}

ResVector getAllResourceBaseOutput() {
    return sumOverCity(&BuildingLevelRow::Output);
}

ResPercents getAllResourceOutputAddition() {
    ResPercents percents;
    for (std::size_t i = 0; i < percents.size(); ++i) percents[i] = outputBuff(i).percent;
    return percents;
}

ResVector getAllResourceOutput() {
    // Rounding happens once, on the city's sum. Two buildings of 105 at 10 percent give 231 here,
    // while rounding each alone would give 230.
    return raised(getAllResourceBaseOutput(), getAllResourceOutputAddition());
}

ResVector getAllResourceBaseCapacity() {
    return sumOverCity(&BuildingLevelRow::Capacity);
}

ResPercents getAllResourceCapacityAddition() {
    ResPercents percents;
    percents.fill(getBuffAddition(buffType::allStorage).percent);
    return percents;
}

ResVector getAllResourceCapacity() {
    return raised(getAllResourceBaseCapacity(), getAllResourceCapacityAddition());
}

std::int64_t caculateStoreProtectNum() {
    // The setting may name another building type; `buildingType::storehouse` is the fallback.
    const auto storehouse = getBuildingCfg(getSettingMod::getEnvCfg("StoreBuildingType", buildingType::storehouse));
    const auto row = storehouse ? levelRowOf(getBuildingInfo(storehouse->Position)) : nullptr;
    // The first capacity entry is taken as the amount for every resource.
    return row ? row->Capacity.front() : 0;
}

}  // namespace buildingMod
