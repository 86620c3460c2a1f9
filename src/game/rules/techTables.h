/*
 * Describes techniques in two tables: one row for what a technique is and where it stands in the
 * tree, and a group of rows for what its levels need and give. TechId links the two.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tables/designTable.h"
#include "game/rules/tableTypes.h"

struct TechnologyRow {
    int TechId = 0;
    int MainType = 0;  ///< 1 battle, 2 resources, 3 development.
    std::string TechName;
    std::string TechDesc;
    int PictureId = 0;
    int BorderId = 0;
    int BuffType = 0;
    int TreeLevel = 0;
    double X = 0;
    double Y = 0;
    std::vector<int> PreTechIdList;
};
RECORD(TechnologyRow, TechId, MainType, TechName, TechDesc, PictureId, BorderId, BuffType, TreeLevel, X, Y,
       PreTechIdList)

struct TechUnlockCondition {
    // Optional, so that a condition without a hall level differs from one of level 0.
    std::optional<int> TechLevel;               ///< Level of the research hall.
    std::vector<RequirementGroup> PreTechList;  ///< Every group must be met.
};
RECORD(TechUnlockCondition, TechLevel, PreTechList)

struct TechLevelRow {
    TechUnlockCondition UnlockCondition;
    // The braces set all five amounts to 0; a bare array would start with undefined numbers.
    ResVector Need{};
    double UpgradeSecond = 0;
    double AddValue = 0;
    std::int64_t FightPower = 0;
};
RECORD(TechLevelRow, UnlockCondition, Need, UpgradeSecond, AddValue, FightPower)

namespace getSetting {
extern DesignTable<TechnologyRow> TcTechnology;
// The rows hold no level of their own; getTcTechLevel passes it as the second key.
extern DesignGroups<int, TechLevelRow> TcTechLevel;  ///< By technique, then level.
}  // namespace getSetting
