#pragma once

#include <string>
#include <vector>

#include "core/tables/designTable.h"
#include "game/rules/tableTypes.h"

struct AchievementCondition {
    std::int64_t Num = 0;
};
RECORD(AchievementCondition, Num)

/// A stage of an achievement. The rows of one kind stand in stage order.
struct AchievementRow {
    int Id = 0;
    int Type = 0;
    int Member = 0;  ///< The stage's number, from 1.
    AchievementCondition Condition;
    std::string Name;
    std::string Describe;
    std::vector<AwardTriple> Awards;
    double OffsetX = 0;  ///< Where the stamp lands on the award banner.
    double OffsetY = 0;
};
RECORD(AchievementRow, Id, Type, Member, Condition, Name, Describe, Awards, OffsetX, OffsetY)

enum class AchievementJudge { cumulative = 1, current = 2, preview = 3 };

struct AchievementTypeRow {
    int TypeId = 0;
    std::string TypeName;
    int ShowOrder = 0;  ///< 0: the kind is not listed.
    AchievementJudge JudgeType = AchievementJudge::cumulative;
};
RECORD(AchievementTypeRow, TypeId, TypeName, ShowOrder, JudgeType)

namespace getSetting {
extern DesignTable<AchievementRow> TcAchievement;
extern DesignTable<AchievementTypeRow> TcAchievementType;
}  // namespace getSetting
