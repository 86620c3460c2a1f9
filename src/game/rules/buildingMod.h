#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/rules/buildingRecords.h"
#include "game/rules/buildingTables.h"
#include "platform/geometry.h"

/// What can be told about the city's buildings without the server. buildingOutput.h has what they produce and store.
namespace buildingMod {

const std::vector<BuildingRow>& getTcBuilding();
/// The row of that number, which is its type.
Ref<const BuildingRow> getTcBuilding(int index);
Ref<const BuildingRow> getBuildingCfg(int type);
Ref<const BuildingRow> getHomeBuildingCfg(int position);
Ref<const BuildingPositionRow> getPositionCfg(int position);

const std::vector<BuildingLevelRow>& getTcBuildingLevel(int type);
/// Empty for level 0 and above the highest level.
Ref<const BuildingLevelRow> getTcBuildingLevel(int type, int level);
/// The seconds that it takes to reach the level, before the speed buffs.
std::optional<int> getBuildingLevelUpTime(int type, int level);

/// Points of the home map, by position.
const std::map<int, Point>& getResBuildingPositionCfg();
const std::map<int, Point>& getSpecialBuildingPositionCfg();

/// The home buildings that the map draws, from the highest position down.
std::vector<Ref<const BuildingRow>> getSortTcHomeBuilding();

/// Home buildings first.
Rows<Building> getAllBuildings();
Row<Building> getBuildingInfo(int position);
Row<Building> getMainBuildingInfo();
/// 0 when the server has sent no main hall.
int getMainBuildingLevel();

/// For a home position the type that belongs there, built or not; for a plot the type that stands on it.
std::optional<int> getBuildingTypeWithPosition(int position);

/// The buildings whose upgrade runs or is paused.
Rows<Building> getDoingUpgradeBuild();
int getUpgradeBuildingNum();
int getResBuildingNum(int type);

struct HighestBuilding {
    int level = 0;
    int position = 0;
};

/// Both 0 for a type that has not been built.
HighestBuilding getBuildingMaxLevel(int type);

/// The resource plots that the main hall's level has opened, empty or not, in order.
std::vector<int> getSpaceTable();

struct AreaLock {
    bool isOpen = false;
    int level = 0;  ///< Of the main hall, to open it.
};

/// For the resource areas 1 to 5.
AreaLock judgeResAreaLock(int area);
bool judgeBuildingUnLock(int position);

/// Ingots to finish the upgrade at once.
std::int64_t getCostGameGold(int position);

}  // namespace buildingMod
