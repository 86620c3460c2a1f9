/*
 * Answers what the talent and research trees contain, which levels the lord has reached and
 * whether a node's requirements are met. Talent levels live in runtime::tbRoleSkill, which
 * updateSkillLevel and resetAllRoleSkill change, while research levels are looked up through
 * logicMod. Both trees check their groups with leadingMet and differ only in the function that
 * gives the level.
 */
#include "game/role/model/roleSkillMod.h"

#include <algorithm>

#include "core/runtime/runtime.h"
#include "game/rules/buildingMod.h"
#include "game/rules/rounding.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"

namespace runtime {
ROLE_DATA(tbRoleSkill);
}

namespace roleSkillMod {
namespace {

using getSetting::TcRoleSkill;
using getSetting::TcTechnology;
using runtime::tbRoleSkill;

/// The group's ids up to the first that is below its minimum.
std::vector<int> leadingMet(const RequirementGroup& group, int (*levelOf)(int)) {
    std::vector<int> met;
    for (const int id : group.ids) {
        // All earlier ids were met, so the size of `met` plus one is this id's place in the list
        // of minimums, counted from 1. With minimums 2, 3, 1 and levels 2, 1, 5 only the first id
        // is returned: the second stops the loop, and the third is not looked at.
        if (levelOf(id) < nth(group.levels, std::ssize(met) + 1)) break;
        met.push_back(id);
    }
    return met;
}

}  // namespace

const std::vector<RoleSkillRow>& getAllRoleSkillCfg() {
    return TcRoleSkill.rows();
}

Nodes<RoleSkillRow> getRoleTypeSkill(int tree) {
    return TcRoleSkill.findAll(&RoleSkillRow::MainType, tree);
}

Ref<const RoleSkillRow> getSingleSkillCfg(int skillId) {
    return TcRoleSkill.find(&RoleSkillRow::SkillId, skillId);
}

int getSkillLevel(int skillId) {
    // A talent without a record has not been learned and counts as level 0.
    const auto found = std::ranges::find(tbRoleSkill, skillId, &LearnedTalent::SkillId);
    return found == tbRoleSkill.end() ? 0 : found->Level;
}

void updateSkillLevel(int skillId, int level) {
    // The old record goes before the new one is added, so a talent never has two. The record moves
    // to the end of the list.
    std::erase_if(tbRoleSkill, [=](const LearnedTalent& talent) { return talent.SkillId == skillId; });
    tbRoleSkill.push_back({skillId, level});
}

void resetAllRoleSkill() {
    tbRoleSkill.clear();
}

int getTypeSkillPoint(const TreeRows<RoleSkillRow>& tree) {
    // Each level counts as one point. The sum is kept in 64 bits and narrowed only at the end.
    std::int64_t spent = 0;
    for (const auto& row : tree) {
        for (const auto& talent : row) spent += getSkillLevel(talent->SkillId);
    }
    return logicMod::toInt(spent);
}

bool chkTypeSkillPoint(int spent, int needed) {
    return needed <= spent;
}

int getRoleSkillPoint(SkillPoints which) {
    const auto& role = runtime::data::Role;
    const auto row = logicMod::getRoleUpgradeCfg(role.RoleLevel);
    const int total = row ? row->SkillPointLimit : 0;
    // The free points never fall below 0: a limit of 10 with 12 used gives 0. A role level without
    // a row has a limit of 0.
    return which == SkillPoints::total ? total : std::max(logicMod::toInt(std::int64_t{total} - role.UseSkillPoint), 0);
}

TalentRequirements chkPreSkillLv(const std::vector<RequirementGroup>& groups) {
    TalentRequirements result;
    // The loop goes on after a group is met, so `metIds` covers all groups, and an id that is met
    // in two of them appears twice. A group without ids counts as met.
    for (const auto& group : groups) {
        const auto met = leadingMet(group, getSkillLevel);
        result.isMet = result.isMet || met == group.ids;
        result.metIds.insert(result.metIds.end(), met.begin(), met.end());
    }
    return result;
}

const std::vector<TechnologyRow>& getTechnologyCfg() {
    return TcTechnology.rows();
}

Nodes<TechnologyRow> getTypeTechnology(int tree) {
    return TcTechnology.findAll(&TechnologyRow::MainType, tree);
}

Ref<const TechnologyRow> getSingleTechCfg(int techId) {
    return TcTechnology.find(&TechnologyRow::TechId, techId);
}

Ref<const TechLevelRow> getTcTechLevel(int techId, int level) {
    return logicMod::getTcTechLevel(techId, level);
}

int getTechLevel(int techId) {
    const auto tech = logicMod::getTechInfo(techId);
    return tech ? tech->TechLevel : 0;
}

bool chkTechBuildingLv(std::optional<int> hallLevel) {
    const auto hall = buildingMod::getBuildingInfo(buildingPos::researchHall);
    // Without a required level the answer is true even if there is no hall. Any required level, 0
    // included, needs the hall to exist.
    return !hallLevel || (hall && hall->Level >= *hallLevel);
}

bool chkPreTechLv(const std::vector<RequirementGroup>& groups) {
    // An empty list is met here, unlike in chkPreSkillLv, where some group has to be met.
    return std::ranges::all_of(groups, [](const auto& group) { return leadingMet(group, getTechLevel) == group.ids; });
}

}  // namespace roleSkillMod
