#pragma once

#include <cstdint>

/// What a building, and the city as a whole, is doing.
namespace buildingMod {

enum class BuildingState { none = -1, idle = 0, upgrading = 1, recruiting = 2, researching = 3, curing = 5 };

/// `none` where there is no record.
BuildingState getBuildingState(int position);
bool isRecruitHall(int position);

/// An upgrade with no more than this left is finished for nothing.
std::int64_t getFreeSpeedUpSeconds();

/// Broken, in ruins or in exile: every job stands still.
bool isCityBroken();
bool isCityBurning();

}  // namespace buildingMod
