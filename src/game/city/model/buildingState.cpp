/*
 * Derives what a building or the city is doing from the current records, queues, buffs and server
 * clock. Nothing is cached, so each call reflects the state at that moment.
 */
#include "game/city/model/buildingState.h"

#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/role/model/buffMod.h"
#include "game/rules/buildingMod.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/gateRecords.h"

namespace buildingMod {

BuildingState getBuildingState(int position) {
    const auto building = getBuildingInfo(position);
    if (!building) return BuildingState::none;
    // The order of the checks sets the priority: a hall that is upgrading reports that even if it
    // also has recruits.
    if (building->IsDoingUpgrade != upgradeState::idle) return BuildingState::upgrading;
    if (isRecruitHall(position) && logicMod::getRecentDisciple(position)) return BuildingState::recruiting;
    if (position == buildingPos::researchHall && logicMod::getRecentTech()) return BuildingState::researching;
    if (position == buildingPos::hospital && runtime::data::TbDiscipleCureQueue.isRunning()) {
        return BuildingState::curing;
    }
    return BuildingState::idle;
}

bool isRecruitHall(int position) {
    // A range test, so the recruit halls must keep consecutive positions.
    return position >= buildingPos::trainingRoom && position <= buildingPos::lastRecruitHall;
}

std::int64_t getFreeSpeedUpSeconds() {
    constexpr std::int64_t usualMinutes = 5;
    constexpr std::int64_t mostMinutes = 1'000'000;
    const auto minutes = buffMod::getBuffAddition(buffType::freeBuildMinutes).fixed;
    // A buff replaces the usual minutes instead of adding to them: 10 gives 600 seconds, none
    // gives 300. The cap keeps the product small.
    return 60 * (minutes > 0 ? std::min(minutes, mostMinutes) : usualMinutes);
}

bool isCityBroken() {
    // Depends on the order of `CityStatus`: whatever ranks above `normal` counts as broken.
    return gateMod::getMainCityStatus().status > CityStatus::normal;
}

bool isCityBurning() {
    return serverClock::secondsUntil(runtime::data::Role.FireEndTime) > 0;
}

}  // namespace buildingMod
