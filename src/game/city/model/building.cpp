/*
 * Changes the local building records once a request has been answered, then dispatches an event so
 * that listeners read the new state. Construction and upgrade share one path that marks the record
 * as running with its end time; a speed-up moves only that time, and a finished level clears the
 * running state.
 */
#include "game/city/model/building.h"

#include <algorithm>

#include "game/city/model/events.h"
#include "game/rules/rounding.h"

namespace models::building {
namespace {

using eventManager::dispatchEvent;
using runtime::data::TbHomeBuilding;
using runtime::data::TbResourceBuilding;

// The two position checks are independent, and a position that passes neither gets no record.
// Gathering and buff times start at `nowTime`, so a new building has no earlier production to
// count.
void createRecord(int position, int type, const std::string& nowTime) {
    const auto building = makeRow(Building{.Position = position, .BuildingType = type});
    if (buildingPos::isHome(position)) TbHomeBuilding.push_back(building);
    if (buildingPos::isResource(position)) {
        building->LastGatherTime = nowTime;
        building->BuffEndTime = nowTime;
        TbResourceBuilding.push_back(building);
    }
}

// Answers whether a record was found, which lets the callers stay silent when nothing changed.
bool startWork(int position, std::string endTime) {
    const auto building = getBuildingData(position);
    if (!building) return false;
    building->IsDoingUpgrade = upgradeState::running;
    building->UpgradeEndTime = std::move(endTime);
    return true;
}

}  // namespace

void addBuildingData(int position, int type, const std::string& nowTime, std::string endTime) {
    if (!getBuildingData(position)) createRecord(position, type, nowTime);
    if (startWork(position, std::move(endTime))) dispatchEvent(events::buildingConstruction, {position});
}

void buildingUpgrade(int position, std::string endTime) {
    if (startWork(position, std::move(endTime))) dispatchEvent(events::buildingUpgrade, {position});
}

void speedBuildingLvUp(int position, std::string endTime) {
    const auto building = getBuildingData(position);
    if (!building) return;
    building->UpgradeEndTime = std::move(endTime);
    dispatchEvent(events::buildingLvUpSpeed, {position});
}

void buildingLvUp(int position, std::optional<int> level) {
    const auto building = getBuildingData(position);
    if (!building) return;
    // A given level wins; without one, 7 becomes 8. The sum is made in 64 bits because the largest
    // int plus one would overflow before `toInt` sees it.
    building->Level = level.value_or(logicMod::toInt(building->Level + std::int64_t{1}));
    building->IsDoingUpgrade = upgradeState::idle;
    // `Help::canAsk` refuses while this is 1, so the next upgrade needs it cleared.
    building->IsAskHelp = 0;
    dispatchEvent(events::buildingLvUp, {position});
}

void buildingRemove(int position) {
    const auto first =
        std::ranges::find(TbResourceBuilding, position, [](const Row<Building>& row) { return row->Position; });
    if (first != TbResourceBuilding.end()) TbResourceBuilding.erase(first);
    dispatchEvent(events::buildingRemove, {position});
}

void getHarvest(const std::vector<int>& positions, const std::string& time) {
    for (const int position : positions) {
        if (const auto building = getBuildingData(position)) {
            building->ResNum = 0;
            building->LastGatherTime = time;
        }
    }
    // One event covers the whole batch and carries the main hall's position, not the harvested
    // ones.
    dispatchEvent(events::buildingHarvest, {buildingPos::mainHall});
}

}  // namespace models::building
