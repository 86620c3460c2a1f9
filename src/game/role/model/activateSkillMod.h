#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "core/enums/city.h"
#include "game/role/model/activeSkillTables.h"

/// An active skill that the lord has or can gain.
struct ActiveSkill {
    enums::activeSkillType TalentType{};
    int TalentId = 0;
    int Available = 0;  ///< 0 while the lord does not own it yet.
    int UseTime = 0;    ///< Uses left of a temporary skill.
    std::string BuffEndTime;
    std::string CoolingEndTime;
};
RECORD(ActiveSkill, TalentType, TalentId, Available, UseTime, BuffEndTime, CoolingEndTime)

/// The `NewSkill` of replies and pushes.
struct SkillUpdate {
    std::optional<std::vector<ActiveSkill>> SkillList;
    std::optional<int> Rewrite;  ///< Counts whenever it is present, even as 0.
};
RECORD(SkillUpdate, SkillList, Rewrite)

namespace runtime::data {
extern Rows<ActiveSkill> TbSkill;
}

namespace activateSkillMod {

Ref<const ActiveSkillRow> getSkillCfg(enums::activeSkillType type, int talentId);

void updateSkillList(const SkillUpdate& update);

/// The skill whose effect, cooldown, or either of them ends first; on a tie, the effect.
Row<ActiveSkill> getRecentActivateSkill();
Row<ActiveSkill> getRecentCDSkill();
Row<ActiveSkill> getRecentMixSkill();
/// Asks for the skill's state once one of its times has passed. `onSettled` runs however that ends.
void handleAfterActivateSkillEnd(enums::activeSkillType type, int talentId,
                                 std::function<void(bool isRefused)> onSettled);

}  // namespace activateSkillMod
