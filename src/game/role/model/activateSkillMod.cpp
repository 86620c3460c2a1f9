/*
 * Keeps the role's list of active skills and joins it with the settings tables that describe them.
 * Updates from the server are merged into the shared `TbSkill`, and lookups find a skill there by
 * type and id together. The sorted view puts that same list in order in place, so it also fixes
 * which skill wins when two end at the same time. When a skill's time has run out, its new state
 * is requested, written into the existing row, and the skill removed if the server says so.
 */
#include "game/role/model/activateSkillMod.h"

#include "core/common/dates.h"
#include "core/net/netProtocol.h"
#include "core/tables/getSettingMod.h"
#include "game/common/model/show.h"
#include "game/role/model/actions.h"
#include "game/role/model/buffMod.h"
#include "game/shop/model/itemUse.h"

namespace activateSkillMod {
namespace {

using roleActions::SkillEndReply;

using enums::activeSkillType;
using runtime::data::TbSkill;

// Takes the field to compare, so effects and cooldowns share one search. Empty times are skipped,
// and the result is an empty row if none is set. The comparison is strict, so on a tie the skill
// earlier in the sorted list stays. Times are not compared with the present, so one already past
// still counts as the first.
Row<ActiveSkill> firstToEnd(std::string ActiveSkill::*time) {
    Row<ActiveSkill> first;
    for (const auto& skill : getSkillList()) {
        if (((*skill).*time).empty()) continue;
        if (!first || common::dateToSec((*skill).*time) < common::dateToSec((*first).*time)) first = skill;
    }
    return first;
}

}  // namespace

// Sorts the shared list itself and returns a reference to it, not a copy. Do not call it again
// while looping over the result, as that would sort the list under the loop.
const Rows<ActiveSkill>& getSkillList() {
    std::ranges::stable_sort(TbSkill, {},
                             [](const auto& skill) { return std::pair(skill->TalentType, skill->TalentId); });
    return TbSkill;
}

// Leaves the order of the list alone, so it can be used inside a loop over the skills. Gives an
// empty row if the role does not have the skill.
Row<ActiveSkill> getSkillInfo(activeSkillType type, int talentId) {
    for (const auto& skill : TbSkill) {
        if (skill->TalentType == type && skill->TalentId == talentId) return skill;
    }
    return {};
}

// Recognised by the effect in the settings row, not by a fixed id. If several skills curse, the
// first by type and id is returned.
Row<ActiveSkill> getCurseSkillInfo() {
    for (const auto& skill : getSkillList()) {
        const auto row = getSkillCfg(skill->TalentType, skill->TalentId);
        if (row && row->EffectProp == skillEffect::curse) return skill;
    }
    return {};
}

// For a skill that the role lacks, the lookup gives an empty row, which matches no entry, and the
// list stays as it is.
void removeSkill(activeSkillType type, int talentId) {
    std::erase(TbSkill, getSkillInfo(type, talentId));
}

// Looks up in two steps: the type's row names the table and its key column, then the id is sought
// there. An unknown type or id gives nothing, so callers must test the result.
std::optional<ActiveSkillRow> getSkillCfg(activeSkillType type, int talentId) {
    const auto kind = getSetting::TcTalentType.find(&TalentTypeRow::TalentType, static_cast<int>(type));
    if (!kind) return {};
    const Value& row = getSettingMod::getElementInGSettingTable(kind->CfgTable, kind->KeyName, talentId);
    if (row.isAbsent()) return {};
    return record::read<ActiveSkillRow>(row);
}

const std::vector<ActiveSkillRow>& getPersonSkillCfgList() {
    return getSetting::TcPersonalSkill.rows();
}

const std::vector<ActiveSkillRow>& getAllianceSkillCfgList() {
    return getSetting::TcAllianceSkill.rows();
}

int getAllianceSkillStageNum() {
    return getSetting::TcAllianceSkillStage.size();
}

std::vector<int> getAllianceStageSkillIdList(int stage) {
    const auto row = getSetting::TcAllianceSkillStage.find(&AllianceSkillStageRow::Stage, stage);
    return row ? row->TalentIdList : std::vector<int>{};
}

// Skills are added in three passes, and the first one to add a type and id wins. A personal skill
// that the role owns enters in the first pass with `isOwned` true, and the pass over the personal
// table then skips it.
std::vector<StandingSkill> getStandingSkills() {
    std::vector<StandingSkill> skills;
    const auto addOnce = [&skills](activeSkillType type, int id) {
        const auto isSame = [=](const StandingSkill& skill) { return skill.type == type && skill.row.Id == id; };
        if (std::ranges::any_of(skills, isSame)) return;
        // An id without a settings row is left out, as there would be nothing to show for it.
        if (const auto row = getSkillCfg(type, id)) {
            skills.push_back({type, *row, static_cast<bool>(getSkillInfo(type, id))});
        }
    };
    for (const auto& skill : getSkillList()) {
        if (!skill->isTemporary()) addOnce(skill->TalentType, skill->TalentId);
    }
    for (const auto& row : getPersonSkillCfgList()) addOnce(activeSkillType::PERSONAL_SKILL, row.Id);
    // Stages are counted from 1 up to the number of rows, so the table has to number them without
    // gaps.
    for (int stage = 1; stage <= getAllianceSkillStageNum(); ++stage) {
        for (const int id : getAllianceStageSkillIdList(stage)) addOnce(activeSkillType::ALLIANCE_SKILL, id);
    }
    return skills;
}

// An alliance skill needs no settings row to count; for the other types a missing row means that
// no alliance is needed.
bool checkSkillNeedAlliance(const ActiveSkill& skill) {
    const auto row = getSkillCfg(skill.TalentType, skill.TalentId);
    return skill.TalentType == activeSkillType::ALLIANCE_SKILL || (row && row->UnlockCondition.NeedAlliance == 1);
}

std::optional<Price> donationNeed(const ActiveSkillRow& row) {
    if (!row.UnlockCondition.Donate) return {};
    return Price::contribution(*row.UnlockCondition.Donate);
}

std::optional<Price> useCost(const ActiveSkillRow& row) {
    if (!row.Extra.CostBill) return {};
    return Price::notes(*row.Extra.CostBill);
}

// Asks for the status by its effect, not by the skill's own end time, so two skills with the same
// effect are both reported as active.
bool checkSkillStatusActivate(activeSkillType type, int talentId) {
    const auto row = getSkillCfg(type, talentId);
    return row && buffMod::checkStatusCache(row->EffectProp);
}

// Without a list nothing happens, even if `Rewrite` is set; with an empty list and `Rewrite`, all
// skills go.
void updateSkillList(const SkillUpdate& update) {
    if (!update.SkillList) return;
    if (update.Rewrite) TbSkill.clear();
    for (const auto& skill : *update.SkillList) {
        bool isKnown = false;
        for (const auto& known : TbSkill) {
            if (known->TalentType != skill.TalentType || known->TalentId != skill.TalentId) continue;
            *known = skill;
            isKnown = true;
        }
        if (!isKnown) TbSkill.push_back(makeRow(skill));
    }
}

Row<ActiveSkill> getRecentActivateSkill() {
    return firstToEnd(&ActiveSkill::BuffEndTime);
}

Row<ActiveSkill> getRecentCDSkill() {
    return firstToEnd(&ActiveSkill::CoolingEndTime);
}

// With an effect ending at 12:00 and a cooldown at 11:50, the cooldown's skill is returned. If
// only one of the two exists it is taken, and if neither does the result is empty.
Row<ActiveSkill> getRecentMixSkill() {
    const auto running = getRecentActivateSkill();
    const auto cooling = getRecentCDSkill();
    if (!running || !cooling) return running ? running : cooling;
    return common::dateToSec(running->BuffEndTime) <= common::dateToSec(cooling->CoolingEndTime) ? running : cooling;
}

void handleAfterActivateSkillEnd(activeSkillType type, int talentId, std::function<void()> done,
                                 std::function<void()> notYet) {
    const auto skill = getSkillInfo(type, talentId);
    if (!skill) return show::message("该技能不存在");
    // Holds the row itself, so the type and id can still be read for the removal. `done` comes
    // last and therefore sees the list already updated.
    const auto apply = [skill, done](const SkillEndReply& reply) {
        skill->BuffEndTime = reply.BuffEndTime;
        skill->CoolingEndTime = reply.CoolingEndTime;
        skill->Available = reply.Available;
        if (reply.SkillRemoved == 1) removeSkill(skill->TalentType, skill->TalentId);
        if (done) done();
    };
    // A `Stat` of -1 means that the server's clock has not reached the end yet, and the caller may
    // try again through `notYet`. Other refusals are shown to the player.
    const auto refuse = [notYet](const SkillEndReply& reply) {
        constexpr int notOverYet = -1;
        if (reply.Stat != notOverYet) return netProtocol::showRefusal(reply);
        if (notYet) notYet();
    };
    roleActions::skillEnded.send({.TalentType = type, .TalentId = talentId}, apply, refuse);
}

}  // namespace activateSkillMod

namespace {

// An item of the bag that teaches skills hands them to the role's list.
const hookWiring::Answer answer{[] { goodsMod::updateSkills = activateSkillMod::updateSkillList; }};

}  // namespace
