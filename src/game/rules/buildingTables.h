#pragma once

#include <map>
#include <string>

#include "core/tables/designTable.h"
#include "game/rules/tableTypes.h"

struct BuildingRow {
    int Id = 0;
    int BuildingType = 0;
    std::string Name;
    std::string Description;  ///< May hold "{output}", "{capacity}" and "{speed}".
    int Position = 0;         ///< 0 for the types that are built on free resource plots.
    int UnlockLevel = 0;      ///< Of the main hall, to build one on a plot.
    int IsUpgradeable = 0;
    int IsProduceBuilding = 0;
    int IsHomeBuilding = 0;
};
RECORD(BuildingRow, Id, BuildingType, Name, Description, Position, UnlockLevel, IsUpgradeable, IsProduceBuilding,
       IsHomeBuilding)

/// The effects that only some building types have; the others read 0.
struct BuildingEffects {
    int ReduceSecondAdd = 0;  ///< Alliance hall: seconds added to each help.
    int HelpLimitAdd = 0;     ///< Alliance hall: helps added to each request.
    int Leadership = 0;       ///< Drill ground.
    int ProduceLimit = 0;     ///< Recruiting halls: guards in one batch.
    int HurtDisciple = 0;     ///< Hospital: beds.
    int TowerNum = 0;         ///< Academy: watch towers, and their values below.
    int Durable = 0;
    int WatchRange = 0;
    int ReduceTime = 0;
};
RECORD(BuildingEffects, ReduceSecondAdd, HelpLimitAdd, Leadership, ProduceLimit, HurtDisciple, TowerNum, Durable,
       WatchRange, ReduceTime)

/// What it takes to reach a level, and the totals that the building has there.
struct BuildingLevelRow {
    int Id = 0;
    int BuildingType = 0;
    int BuildingLevel = 0;
    int UpgradeSecond = 0;
    ResVector Need{};
    ResVector Output{};  ///< Per hour.
    ResVector Capacity{};
    std::map<int, int> Premise;  ///< Building type to the level that it must have.
    std::string LvDesc;
    BuildingEffects SpecialCfg;
    std::int64_t FightPower = 0;
    std::int64_t Exp = 0;
    int ProduceSpeedUp = 0;
};
RECORD(BuildingLevelRow, Id, BuildingType, BuildingLevel, UpgradeSecond, Need, Output, Capacity, Premise, LvDesc,
       SpecialCfg, FightPower, Exp, ProduceSpeedUp)

struct BuildingPositionRow {
    int Position = 0;
    int UnlockHomeLevel = 0;
    int UnlockRoleLevel = 0;
};
RECORD(BuildingPositionRow, Position, UnlockHomeLevel, UnlockRoleLevel)

namespace getSetting {
extern DesignTable<BuildingRow> TcBuilding;
extern DesignGroups<int, BuildingLevelRow> TcBuildingLevel;  ///< By building type, then level.
extern DesignMap<int, BuildingPositionRow> TcBuildingPosition;
}  // namespace getSetting
