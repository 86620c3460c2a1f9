#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/role/model/roleSkillMod.h"

/// Spending and taking back talent points.
namespace talents {

inline constexpr int treeCount = 3;

/// "进攻", "防守" or "辅助".
std::string treeName(int tree);
roleSkillMod::TreeRows<RoleSkillRow> rowsOf(int tree);
int spentPoints(int tree);

/// `isMet` only when the tree's points suffice too.
roleSkillMod::TalentRequirements unlockState(const RoleSkillRow& talent, int spentInTree);

/// What that many levels give, with its unit; nothing for a talent that has no number.
std::optional<std::string> valueText(const RoleSkillRow& talent, int levels);

void learn(int skillId, std::function<void()> done);
void reset(std::function<void()> done);

}  // namespace talents
