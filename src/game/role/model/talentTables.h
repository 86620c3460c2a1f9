#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tables/designTable.h"
#include "game/rules/tableTypes.h"

struct TalentUnlockCondition {
    std::optional<int> SumPoint;  ///< Points that must be spent in the same tree.
    /// Alternatives: one met group suffices, so an empty list is never met.
    std::optional<std::vector<RequirementGroup>> PreSkillList;
};
RECORD(TalentUnlockCondition, SumPoint, PreSkillList)

/// A talent of the lord.
struct RoleSkillRow {
    int SkillId = 0;
    int MainType = 0;  ///< 1 attack, 2 defence, 3 support.
    int TreeLevel = 0;
    std::vector<int> PreSkillIdList;
    std::vector<int> LinkType;  ///< The connector's shape for each parent.
    double X = 0;
    double Y = 0;
    int PictureId = 0;
    int BorderId = 0;
    std::string Name;
    std::string Desc;
    double AddValue = 0;  ///< Per level.
    int BuffType = 0;     ///< Above 1000 for special talents.
    int MaxLevel = 0;
    TalentUnlockCondition UnlockCondition;
    std::vector<std::int64_t> FightPowerList;  ///< By level, from 1.
};
RECORD(RoleSkillRow, SkillId, MainType, TreeLevel, PreSkillIdList, LinkType, X, Y, PictureId, BorderId, Name, Desc,
       AddValue, BuffType, MaxLevel, UnlockCondition, FightPowerList)

namespace getSetting {
extern DesignTable<RoleSkillRow> TcRoleSkill;
}
