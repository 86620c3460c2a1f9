/*
 * Answers questions about the city by joining the design tables with the role's building records,
 * which it leaves unchanged. Lookups by position go through models::building::getBuildingData(),
 * which picks the home or the resource list by the position's range. The main hall is found the
 * same way, and its level decides which plots, areas and positions are open.
 */
#include "game/rules/buildingMod.h"

#include <algorithm>

#include "core/common/dates.h"
#include "core/enums/city.h"
#include "core/runtime/runtime.h"
#include "core/tables/clientSetting.h"
#include "core/tables/getSettingMod.h"
#include "game/rules/jobCosts.h"

namespace buildingMod {
namespace {

using getSetting::TcBuilding;
using getSetting::TcBuildingLevel;
using getSetting::TcBuildingPosition;
using runtime::data::TbHomeBuilding;
using runtime::data::TbResourceBuilding;

// Main hall levels that open the resource areas, in area order: a hall of level 12 opens areas 1
// to 3.
constexpr std::array areaLevels{5, 7, 12, 20, 25};

// Left out of getSortTcHomeBuilding(), even where the table marks them as home buildings.
constexpr std::array undrawnTypes{buildingType::crystalWorkshop, buildingType::itemWorkshop, buildingType::secretRoom,
                                  buildingType::trainingRoom};

}  // namespace

const std::vector<BuildingRow>& getTcBuilding() {
    return TcBuilding.rows();
}

Ref<const BuildingRow> getTcBuilding(int index) {
    return TcBuilding.at(index);
}

Ref<const BuildingRow> getBuildingCfg(int type) {
    return TcBuilding.find(&BuildingRow::BuildingType, type);
}

Ref<const BuildingRow> getHomeBuildingCfg(int position) {
    return TcBuilding.find(&BuildingRow::Position, position);
}

Ref<const BuildingPositionRow> getPositionCfg(int position) {
    return TcBuildingPosition.find(position);
}

const std::vector<BuildingLevelRow>& getTcBuildingLevel(int type) {
    return TcBuildingLevel.rows(type);
}

Ref<const BuildingLevelRow> getTcBuildingLevel(int type, int level) {
    return TcBuildingLevel.at(type, level);
}

// A level without a row gives an empty result, which callers can tell from an upgrade that takes 0
// seconds.
std::optional<int> getBuildingLevelUpTime(int type, int level) {
    const auto row = getTcBuildingLevel(type, level);
    if (!row) return {};
    return row->UpgradeSecond;
}

const std::map<int, Point>& getResBuildingPositionCfg() {
    return clientSetting->buildingPosition.resource;
}

const std::map<int, Point>& getSpecialBuildingPositionCfg() {
    return clientSetting->buildingPosition.specialBuilding;
}

std::vector<Ref<const BuildingRow>> getSortTcHomeBuilding() {
    auto rows = TcBuilding.findAll(&BuildingRow::IsHomeBuilding, 1);
    // Passes a type as a row number, which holds only while the table's rows are numbered by type.
    for (const int type : undrawnTypes) std::erase(rows, getTcBuilding(type));
    std::ranges::sort(rows, std::greater{}, [](const auto& row) { return row->Position; });
    return rows;
}

Rows<Building> getAllBuildings() {
    // A copy, so that appending the resource buildings leaves the role's own home list as it is.
    auto all = TbHomeBuilding;
    all.insert(all.end(), TbResourceBuilding.begin(), TbResourceBuilding.end());
    return all;
}

Row<Building> getBuildingInfo(int position) {
    return models::building::getBuildingData(position);
}

Row<Building> getMainBuildingInfo() {
    // The environment setting can move the main hall; buildingPos::mainHall is the fallback.
    return getBuildingInfo(getSettingMod::getEnvCfg("MainBuildingPos", buildingPos::mainHall));
}

int getMainBuildingLevel() {
    const auto hall = getMainBuildingInfo();
    return hall ? hall->Level : 0;
}

std::optional<int> getBuildingTypeWithPosition(int position) {
    if (buildingPos::isHome(position)) {
        // A home position without a table row ends in the empty result; the building records are
        // not asked.
        if (const auto row = getHomeBuildingCfg(position)) return row->BuildingType;
    } else if (const auto building = getBuildingInfo(position)) {
        return building->BuildingType;
    }
    return {};
}

Rows<Building> getDoingUpgradeBuild() {
    auto busy = getAllBuildings();
    // Removing the idle ones, rather than picking the running ones, keeps paused upgrades in, so
    // getUpgradeBuildingNum() counts those too.
    eraseRows(busy, &Building::IsDoingUpgrade, upgradeState::idle);
    return busy;
}

int getUpgradeBuildingNum() {
    return static_cast<int>(getDoingUpgradeBuild().size());
}

int getResBuildingNum(int type) {
    const auto isOfType = [=](const auto& building) { return building->BuildingType == type; };
    return static_cast<int>(std::ranges::count_if(TbResourceBuilding, isOfType));
}

HighestBuilding getBuildingMaxLevel(int type) {
    Row<Building> highest;
    for (const auto& building : buildingType::isResource(type) ? TbResourceBuilding : TbHomeBuilding) {
        // The strict comparison keeps the first of equals: with farms of levels 4, 7 and 7, the
        // position returned is that of the second.
        if (building->BuildingType == type && (!highest || building->Level > highest->Level)) highest = building;
    }
    return highest ? HighestBuilding{highest->Level, highest->Position} : HighestBuilding{};
}

std::vector<int> getSpaceTable() {
    const int hallLevel = getMainBuildingLevel();
    std::vector<int> plots;
    for (int position = enums::resPosition::START; position <= enums::resPosition::END; ++position) {
        const auto row = getPositionCfg(position);
        // Positions without a row are skipped, so the list may have gaps between its numbers.
        if (row && row->UnlockHomeLevel <= hallLevel) plots.push_back(position);
    }
    return plots;
}

AreaLock judgeResAreaLock(int area) {
    const int level = nth(areaLevels, area);
    // An area with level 0 stays closed; without the first test any hall would satisfy it, even a
    // missing one that counts as 0.
    return {level > 0 && getMainBuildingLevel() >= level, level};
}

// Both the role's level and the main hall's must suffice, and a position without a row stays
// locked.
bool judgeBuildingUnLock(int position) {
    const auto row = getPositionCfg(position);
    return row && row->UnlockRoleLevel <= runtime::data::Role.RoleLevel &&
           row->UnlockHomeLevel <= getMainBuildingLevel();
}

std::int64_t getCostGameGold(int position) {
    const auto building = getBuildingInfo(position);
    // Hands on the upgrade's end time in seconds, not the time left; 0 stands in when no building
    // is there.
    return logicMod::getProduceCostGameGold(building ? common::dateToSec(building->UpgradeEndTime) : 0);
}

}  // namespace buildingMod

namespace models::building {

// The two ranges cannot overlap, so one list at most is searched. A position outside 100 to 299
// gives an empty row without a search.
Row<Building> getBuildingData(int position) {
    using runtime::data::TbHomeBuilding;
    using runtime::data::TbResourceBuilding;
    if (buildingPos::isHome(position)) return findRow(TbHomeBuilding, &Building::Position, position);
    if (buildingPos::isResource(position)) return findRow(TbResourceBuilding, &Building::Position, position);
    return {};
}

}  // namespace models::building
