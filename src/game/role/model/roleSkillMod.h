#pragma once

#include <optional>
#include <vector>

#include "game/role/model/talentTables.h"
#include "game/rules/techTables.h"

struct LearnedTalent {
    int SkillId = 0;
    int Level = 0;
};
RECORD(LearnedTalent, SkillId, Level)

namespace runtime {
extern std::vector<LearnedTalent> tbRoleSkill;
}

/// The rules of the two kinds of tree: the lord's talents and the research. screens/treeDrawing.h draws them.
namespace roleSkillMod {

template <class Node>
using Nodes = std::vector<Ref<const Node>>;

/// The nodes of one tree, row by row from the top.
template <class Node>
using TreeRows = std::vector<Nodes<Node>>;

/// Stops at the first `TreeLevel` that has no node.
template <class Node>
TreeRows<Node> sortMainTypeSkill(const Nodes<Node>& nodes) {
    TreeRows<Node> rows;
    for (int level = 1;; ++level) {
        auto row = nodes;
        std::erase_if(row, [=](const auto& node) { return node->TreeLevel != level; });
        if (row.empty()) return rows;
        rows.push_back(std::move(row));
    }
}

const std::vector<RoleSkillRow>& getAllRoleSkillCfg();
Nodes<RoleSkillRow> getRoleTypeSkill(int tree);
Ref<const RoleSkillRow> getSingleSkillCfg(int skillId);

int getSkillLevel(int skillId);
void updateSkillLevel(int skillId, int level);
void resetAllRoleSkill();

/// The points spent in one tree.
int getTypeSkillPoint(const TreeRows<RoleSkillRow>& tree);
bool chkTypeSkillPoint(int spent, int needed);

enum class SkillPoints { free, total };
int getRoleSkillPoint(SkillPoints which = SkillPoints::free);

struct TalentRequirements {
    bool isMet = false;
    std::vector<int> metIds;  ///< Of each group, those before its first unmet talent.
};

/// The groups are alternatives: one that is wholly met suffices.
TalentRequirements chkPreSkillLv(const std::vector<RequirementGroup>& groups);

const std::vector<TechnologyRow>& getTechnologyCfg();
Nodes<TechnologyRow> getTypeTechnology(int tree);
Ref<const TechnologyRow> getSingleTechCfg(int techId);
/// Empty for level 0 and above the highest level.
Ref<const TechLevelRow> getTcTechLevel(int techId, int level);
int getTechLevel(int techId);

/// Whether the research hall has that level, if one is asked for.
bool chkTechBuildingLv(std::optional<int> hallLevel);
/// Every group must be met.
bool chkPreTechLv(const std::vector<RequirementGroup>& groups);

}  // namespace roleSkillMod
