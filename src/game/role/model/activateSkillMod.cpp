#include "game/role/model/activateSkillMod.h"

#include "base/fault.h"
#include "core/common/dates.h"
#include "core/net/netProtocol.h"
#include "core/runtime/roleData.h"
#include "ui/widgets/toast.h"

namespace runtime::data {
ROLE_DATA(TbSkill);
}

namespace activateSkillMod {
namespace {

using runtime::data::TbSkill;

struct SkillEndReply : Reply {
    std::string BuffEndTime;
    std::string CoolingEndTime;
    int Available = 0;
    int SkillRemoved = 0;
};
RECORD(SkillEndReply, BuffEndTime, CoolingEndTime, Available, SkillRemoved)

Row<ActiveSkill> findSkill(enums::activeSkillType type, int talentId) {
    for (const auto& skill : TbSkill) {
        if (skill->TalentType == type && skill->TalentId == talentId) return skill;
    }
    return {};
}

Row<ActiveSkill> firstToEnd(std::string ActiveSkill::*time) {
    Row<ActiveSkill> first;
    for (const auto& skill : TbSkill) {
        if (((*skill).*time).empty()) continue;
        if (!first || common::dateToSec((*skill).*time) < common::dateToSec((*first).*time)) first = skill;
    }
    return first;
}

}  // namespace

Ref<const ActiveSkillRow> getSkillCfg(enums::activeSkillType, int) {
    notBuilt("activateSkillMod.getSkillCfg");
    return {};
}

void updateSkillList(const SkillUpdate& update) {
    if (!update.SkillList) return;
    if (update.Rewrite) TbSkill.clear();
    for (const auto& skill : *update.SkillList) {
        if (const auto known = findSkill(skill.TalentType, skill.TalentId)) {
            *known = skill;
        } else {
            TbSkill.push_back(makeRow(skill));
        }
    }
    std::ranges::sort(TbSkill, {}, [](const auto& skill) { return std::pair(skill->TalentType, skill->TalentId); });
}

Row<ActiveSkill> getRecentActivateSkill() {
    return firstToEnd(&ActiveSkill::BuffEndTime);
}

Row<ActiveSkill> getRecentCDSkill() {
    return firstToEnd(&ActiveSkill::CoolingEndTime);
}

Row<ActiveSkill> getRecentMixSkill() {
    const auto running = getRecentActivateSkill();
    const auto cooling = getRecentCDSkill();
    if (!running || !cooling) return running ? running : cooling;
    return common::dateToSec(running->BuffEndTime) <= common::dateToSec(cooling->CoolingEndTime) ? running : cooling;
}

void handleAfterActivateSkillEnd(enums::activeSkillType type, int talentId,
                                 std::function<void(bool isRefused)> onSettled) {
    const auto skill = findSkill(type, talentId);
    if (!skill) {
        gameUiMod::showMsgPopup("该技能不存在");
        return onSettled(true);
    }
    const auto apply = [skill, onSettled](const SkillEndReply& reply) {
        skill->BuffEndTime = reply.BuffEndTime;
        skill->CoolingEndTime = reply.CoolingEndTime;
        skill->Available = reply.Available;
        if (reply.SkillRemoved == 1) std::erase(TbSkill, skill);
        onSettled(false);
    };
    const auto refuse = [onSettled](const SkillEndReply& reply) {
        constexpr int notYet = -1;
        if (reply.Stat != notYet) netProtocol::showRefusal(reply);
        onSettled(reply.Stat != notYet);
    };
    netProtocol::request<SkillEndReply>(12004, {{"TalentType", type}, {"TalentId", talentId}}, apply, refuse,
                                        [onSettled] { onSettled(true); });
}

}  // namespace activateSkillMod
