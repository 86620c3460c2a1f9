#pragma once

#include <string>

#include "base/record.h"

/// Values of `IsDoingUpgrade`, for buildings and research alike.
namespace upgradeState {
inline constexpr int paused = -1;  ///< Under way, but stopped while the city is broken.
inline constexpr int idle = 0;
inline constexpr int running = 1;
}  // namespace upgradeState

/// The fixed places of the city. In an event, the main hall stands for all buildings.
namespace buildingPos {
inline constexpr int storehouse = 102;
inline constexpr int hospital = 103;
inline constexpr int mainHall = 105;
inline constexpr int allianceHall = 106;
inline constexpr int researchHall = 107;
inline constexpr int drillHall = 108;
inline constexpr int trainingRoom = 113;
inline constexpr int firstRecruitHall = 114;
inline constexpr int lastRecruitHall = 117;
inline constexpr int academy = 118;
inline constexpr int crystalWorkshop = 200;

constexpr bool isHome(int position) {
    return position >= 100 && position < 200;
}
constexpr bool isResource(int position) {
    return position >= 200 && position < 300;
}
}  // namespace buildingPos

namespace buildingType {
inline constexpr int mainHall = 1;
inline constexpr int researchHall = 2;
inline constexpr int crystalWorkshop = 3;
inline constexpr int ironMine = 4;
inline constexpr int lumberYard = 5;
inline constexpr int farm = 6;
inline constexpr int mithrilMine = 7;
inline constexpr int itemWorkshop = 8;
inline constexpr int allianceHall = 9;
inline constexpr int secretRoom = 10;
inline constexpr int drillHall = 11;
inline constexpr int trainingRoom = 13;
inline constexpr int storehouse = 14;
inline constexpr int hospital = 15;
inline constexpr int academy = 19;

constexpr bool isResource(int type) {
    return type >= crystalWorkshop && type <= mithrilMine;
}
}  // namespace buildingType

struct Building {
    int Position = 0;
    int BuildingType = 0;
    int Level = 0;  ///< 0 only while the first construction runs.
    std::string UpgradeEndTime;
    int IsDoingUpgrade = upgradeState::idle;
    int IsAskHelp = 0;

    // Resource buildings only.
    std::string LastGatherTime;
    double ResNum = 0;  ///< Produced before `LastGatherTime` and not yet harvested.
    std::string BuffEndTime;
    double BuffPercent = 0;
};
RECORD(Building, Position, BuildingType, Level, UpgradeEndTime, IsDoingUpgrade, IsAskHelp, LastGatherTime, ResNum,
       BuffEndTime, BuffPercent)

namespace runtime::data {
extern Rows<Building> TbHomeBuilding;      ///< Positions 100 to 199.
extern Rows<Building> TbResourceBuilding;  ///< Positions 200 to 299.
}  // namespace runtime::data

namespace models::building {

/// The record of the building at the position; empty where none stands.
Row<Building> getBuildingData(int position);

}  // namespace models::building
