#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/shared.h"
#include "core/enums/city.h"

/// An active skill that the lord has or can gain.
struct ActiveSkill {
    enums::activeSkillType TalentType{};
    int TalentId = 0;
    int Available = 0;  ///< 0 while the lord does not own it yet.
    int UseTime = 0;    ///< Uses left of a temporary skill.
    std::string BuffEndTime;
    std::string CoolingEndTime;

    bool isTemporary() const { return TalentType == enums::activeSkillType::TEMP_SKILL; }
    bool isActive() const { return !BuffEndTime.empty(); }
    bool isCooling() const { return !CoolingEndTime.empty(); }
    /// Of the effect, or else of the cooldown; empty while the skill is idle.
    const std::string& endTime() const { return isActive() ? BuffEndTime : CoolingEndTime; }
};
RECORD(ActiveSkill, TalentType, TalentId, Available, UseTime, BuffEndTime, CoolingEndTime)

/// Set by any value but false: a number, 0 included, or a text.
struct RewriteFlag {
    bool isSet = false;
    explicit operator bool() const { return isSet; }
};
void fromValue(const Value& value, RewriteFlag& flag);

/// The `NewSkill` of replies and pushes.
struct SkillUpdate {
    std::optional<std::vector<ActiveSkill>> SkillList;
    RewriteFlag Rewrite;
};
RECORD(SkillUpdate, SkillList, Rewrite)

namespace runtime::data {
extern Rows<ActiveSkill> TbSkill;
}
