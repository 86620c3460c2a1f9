/*
 * Joins the talent rules of roleSkillMod with the requests that learn and reset talents. The
 * points spent in a tree are summed from the learned levels, and a caller passes that sum to
 * unlockState for each talent. Replies update both the learned levels and Role.UseSkillPoint
 * before `done` runs.
 */
#include "game/role/model/talents.h"

#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "game/role/model/actions.h"
#include "game/role/model/buffMod.h"
#include "game/shop/model/roleRtUtils.h"

namespace talents {
namespace {

using roleActions::TalentReply;

using namespace roleSkillMod;
using runtime::data::Role;

}  // namespace

std::string treeName(int tree) {
    constexpr std::array<const char*, treeCount> names{"进攻", "防守", "辅助"};
    // Trees count from 1 to 3, and any other number makes `at` throw.
    return names.at(tree - 1);
}

TreeRows<RoleSkillRow> rowsOf(int tree) {
    return sortMainTypeSkill(getRoleTypeSkill(tree));
}

int spentPoints(int tree) {
    return getTypeSkillPoint(rowsOf(tree));
}

TalentRequirements unlockState(const RoleSkillRow& talent, int spentInTree) {
    const auto& [points, groups] = talent.UnlockCondition;
    // A talent without a group condition starts as met, but one whose list is present and empty
    // does not.
    auto state = groups ? chkPreSkillLv(*groups) : TalentRequirements{.isMet = true};
    // Too few points only clear `isMet`; the met ids stay in the result.
    if (points && !chkTypeSkillPoint(spentInTree, *points)) state.isMet = false;
    return state;
}

std::optional<std::string> valueText(const RoleSkillRow& talent, int levels) {
    const auto buff = buffMod::getRoleBuffCfg(talent.BuffType);
    // A buff type without a row is taken as a percentage.
    const int type = buff ? buff->AddValueType : addValueType::percent;
    if (type == addValueType::none) return {};
    // Ten significant digits hide floating-point noise: 0.1 for 3 levels reads "0.3%".
    return fmt::format("{:.10g}{}", talent.AddValue * levels, type == addValueType::fixed ? "" : "%");
}

void learn(int skillId, std::function<void()> done) {
    roleActions::learnTalent.send({.SkillId = skillId}, [skillId, done](const TalentReply& reply) {
        // A reply without a level leaves the learned one as it was.
        if (reply.SkillLv) updateSkillLevel(skillId, *reply.SkillLv);
        Role.UseSkillPoint = reply.UsePointNum.value_or(Role.UseSkillPoint);
        done();
    });
}

void reset(std::function<void()> done) {
    roleActions::resetTalents.send({}, [done](const TalentReply& reply) {
        rtUtils::role::updateRoleGameGold(reply.RemainGameGold);
        Role.UseSkillPoint = reply.UsePointNum.value_or(Role.UseSkillPoint);
        // The learned levels are all dropped here, so each tree's spent points count as 0 when
        // `done` runs.
        resetAllRoleSkill();
        done();
    });
}

}  // namespace talents
