/*
 * Adds gains to the role and turns surplus points into levels. Experience and reputation share one
 * loop, climb, and differ in the look-up and the column they pass to it; merit is only summed.
 */
#include "game/rules/roleGains.h"

#include "core/runtime/runtime.h"
#include "game/rules/rounding.h"
#include "game/rules/tableLookups.h"

namespace logicMod {
namespace {

using runtime::data::Role;

// Spends points on levels until the next one is missing or not exceeded. From level 3 with 250
// points, where level 4 needs 100 and level 5 needs 150, it ends at level 4 with 150 points left.
template <class LevelRow>
void climb(int& level, std::int64_t& points, Ref<const LevelRow> (*rowOf)(int), std::int64_t LevelRow::*need) {
    while (true) {
        // Added in 64 bits and clamped, so the highest int yields itself and ends the loop instead
        // of overflowing.
        const int nextLevel = toInt(level + std::int64_t{1});
        const auto next = nextLevel > level ? rowOf(nextLevel) : nullptr;
        if (!next || points <= (*next).*need) return;
        points -= (*next).*need;
        level = nextLevel;
    }
}

}  // namespace

void handleRoleGainExp(std::int64_t exp) {
    if (exp <= 0) return;
    Role.RoleCurrentExp += exp;
    climb(Role.RoleLevel, Role.RoleCurrentExp, getRoleUpgradeCfg, &RoleUpgradeRow::NeedExp);
}

void handleRoleGainReputation(std::int64_t reputation) {
    if (reputation <= 0) return;
    Role.CurrentReputation += reputation;
    climb(Role.ReputationLevel, Role.CurrentReputation, getReputationCfg, &ReputationUpgradeRow::NeedRep);
}

void handleRoleGainFightExp(std::int64_t merit) {
    if (merit > 0) Role.TotalFightExp += merit;
}

LevelGains handleLvUpAddSkillPoingAndFightPower(int level) {
    const auto reached = getSetting::TcRoleUpgrade.at(level);
    if (!reached) return {};
    const auto below = getSetting::TcRoleUpgrade.at(level - 1);
    // Without a row below, the level's whole values count as gained.
    if (!below) return {reached->SkillPointLimit, reached->FightPower};
    return {reached->SkillPointLimit - below->SkillPointLimit, reached->FightPower - below->FightPower};
}

}  // namespace logicMod
