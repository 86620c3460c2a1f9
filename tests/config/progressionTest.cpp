/*
 * Simulates a player's progress on the shipped tables to show that no building, technique or
 * talent is blocked by its own conditions. Each simulation starts from almost nothing and takes
 * every permitted step until none is left, then compares the levels reached with the tops of the
 * tables. The remaining tests check rules between rows, such as rising costs, numbering and
 * matching counts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/alliance/model/allianceTables.h"
#include "game/role/model/buffTables.h"
#include "game/role/model/talentTables.h"
#include "game/rules/buildingTables.h"
#include "game/rules/growthTables.h"
#include "game/rules/techTables.h"
#include "game/rules/troopTables.h"
#include "game/shop/model/vipTables.h"
#include "game/tasks/model/taskTables.h"

// A player can get from a new city to the top of every table.
namespace {

using namespace getSetting;
using Levels = std::map<int, int>;

constexpr int mainHall = 1;
constexpr int researchHall = 2;
constexpr int firstMinedResource = 3;  // building type t produces resource t - 2

// Levels count from 1 without gaps, so the number of rows is also the highest level.
int topLevel(int buildingType) {
    return static_cast<int>(TcBuildingLevel.rows(buildingType).size());
}

// Both the building and its plot can ask for a level of the main hall, and the higher one decides.
// A position without a plot asks for nothing.
bool isOpen(const BuildingRow& building, int hallLevel) {
    const auto plot = TcBuildingPosition.find(building.Position);
    return hallLevel >= std::max(building.UnlockLevel, plot ? plot->UnlockHomeLevel : 0);
}

// The map is not const because looking up a building that does not stand yet inserts it at level
// 0.
bool canReach(const BuildingLevelRow& row, Levels& city) {
    for (int resource = 0; resource < std::ssize(row.Need); ++resource) {
        // Need counts from 0, so its entry 0 is produced by building type 3 and entry 1 by type 4.
        // Entries 2 and 3 are exempt, and any other cost requires its producer to stand at level 1
        // at least.
        const bool comesWithTheCity = resource == 2 || resource == 3;
        if (row.Need[resource] > 0 && !comesWithTheCity && city[firstMinedResource + resource] == 0) return false;
    }
    return isOpen(*TcBuilding.at(row.BuildingType), city[mainHall]) &&
           std::ranges::all_of(row.Premise, [&](const auto& need) { return city[need.first] >= need.second; });
}

/// Takes every step that `tryStep` allows, until none is left.
template <class Table, class TryStep>
void exhaust(const Table& table, TryStep tryStep) {
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& row : table) moved |= tryStep(row);
    }
}

// Pairs ids[i] with levels[i], and all pairs must be satisfied. An id not studied yet counts as
// level 0, and an empty group is met.
bool isMet(const RequirementGroup& group, Levels& levels) {
    for (std::size_t index = 0; index < group.ids.size(); ++index) {
        if (levels[group.ids[index]] < group.levels[index]) return false;
    }
    return true;
}

TEST(Progression, EveryBuildingReachesItsTopLevelWithResourcesThatTheCityProduces) {
    Levels city{{mainHall, 1}};
    exhaust(TcBuilding, [&](const BuildingRow& building) {
        const auto next = TcBuildingLevel.at(building.BuildingType, city[building.BuildingType] + 1);
        // The increment sits last, so the level rises only once every condition holds; comparing
        // it with 0 turns it into the true that reports a step.
        return next && canReach(*next, city) && ++city[building.BuildingType] > 0;
    });
    EXPECT_EQ(city[mainHall], 55);
    for (const auto& building : TcBuilding) EXPECT_EQ(city[building.Id], topLevel(building.Id)) << building.Name;
}

TEST(Progression, NoUpgradeIsCheaperOrWeakerThanTheOneBefore) {
    for (const auto& [type, levels] : TcBuildingLevel) {
        for (std::size_t index = 1; index < levels.size(); ++index) {
            const auto &below = levels[index - 1], &row = levels[index];
            SCOPED_TRACE(row.Id);
            EXPECT_GT(row.UpgradeSecond, below.UpgradeSecond);
            EXPECT_GT(row.FightPower, below.FightPower);
            for (std::size_t resource = 0; resource < row.Need.size(); ++resource) {
                // Costs, output and capacity may stay level between two upgrades, while time and
                // power above must rise strictly.
                EXPECT_GE(row.Need[resource], below.Need[resource]);
                EXPECT_GE(row.Output[resource], below.Output[resource]);
                EXPECT_GE(row.Capacity[resource], below.Capacity[resource]);
            }
        }
    }
}

TEST(Progression, EveryTechniqueCanBeStudiedToTheEnd) {
    Levels studied;
    exhaust(TcTechnology, [&](const TechnologyRow& technique) {
        const auto next = TcTechLevel.at(technique.TechId, studied[technique.TechId] + 1);
        // Any level up to the research hall's top counts as available, since the test of the
        // buildings shows that this top can be reached.
        if (!next || next->UnlockCondition.TechLevel > topLevel(researchHall)) return false;
        const auto met = [&](const RequirementGroup& group) { return isMet(group, studied); };
        return std::ranges::all_of(next->UnlockCondition.PreTechList, met) && ++studied[technique.TechId] > 0;
    });
    for (const auto& [id, levels] : TcTechLevel) EXPECT_EQ(studied[id], std::ssize(levels)) << id;
}

TEST(Progression, EveryTalentCanBeLearned) {
    Levels learned;
    Levels spentInTree;
    exhaust(TcRoleSkill, [&](const RoleSkillRow& talent) {
        const auto& [points, groups] = talent.UnlockCondition;
        const auto met = [&](const RequirementGroup& group) { return isMet(group, learned); };
        // Points count only within the talent's own tree. At the highest level the step is
        // refused, which lets the loop end.
        if (learned[talent.SkillId] == talent.MaxLevel || points > spentInTree[talent.MainType]) return false;
        // One satisfied group is enough here, whereas a technique needs all of its groups. A
        // talent without groups depends on the points alone.
        if (groups && std::ranges::none_of(*groups, met)) return false;
        ++learned[talent.SkillId];
        ++spentInTree[talent.MainType];
        return true;
    });
    for (const auto& talent : TcRoleSkill) {
        SCOPED_TRACE(talent.Name);
        EXPECT_EQ(learned[talent.SkillId], talent.MaxLevel);
        EXPECT_EQ(std::ssize(talent.FightPowerList), talent.MaxLevel);
        EXPECT_EQ(talent.LinkType.size(), talent.PreSkillIdList.size());
        // A talent stands more than 105 units of Y beyond each of its parents, so no two linked
        // talents share a row.
        for (const int parent : talent.PreSkillIdList) EXPECT_GT(talent.Y - TcRoleSkill.at(parent)->Y, 105);
    }
}

TEST(Progression, TroopKindsAreNumberedByTierAndClassAndOpenInOrder) {
    Levels lastUnlock;
    int recruitable = 0;
    for (const auto& troop : TcDisciple) {
        SCOPED_TRACE(troop.Name);
        // Classes repeat every four types: type 6 gives (6 - 1) % 4 + 1 = 2. With tier 2 the check
        // below leads back to 4 * (2 - 1) + 2 = 6.
        EXPECT_EQ(troop.Job, (troop.DiscipleType - 1) % 4 + 1);
        EXPECT_GT(troop.Health, 0);
        EXPECT_NE(troop.HaloId, 0);
        // Kinds that cannot be recruited take no part in the numbering or the order of unlocking.
        if (troop.CanProduce == 0) continue;
        EXPECT_EQ(troop.DiscipleType, ++recruitable);
        EXPECT_EQ(troop.DiscipleType, 4 * (troop.AbilityLevel - 1) + troop.Job);
        // The exchange stores this row's level and returns the previous one of the same class, so
        // a class never opens a later kind before an earlier one.
        EXPECT_GE(troop.UnlockLevel, std::exchange(lastUnlock[troop.Job], troop.UnlockLevel));
    }
    // Twelve tiers of four classes.
    EXPECT_EQ(recruitable, 48);
}

TEST(Progression, AllianceTechnologiesHaveARowForEveryLevel) {
    for (const auto& technology : TcAllianceTech) {
        const auto levels = TcAllianceTechLevel.findAll(&AllianceTechLevelRow::TechId, technology.Id);
        ASSERT_EQ(std::ssize(levels), technology.MaxLevel) << technology.TechName;
        // The last level may not ask for more than the highest level of technology 1, or it could
        // never be studied.
        EXPECT_LE(levels.back()->UnlockCond.Level, TcAllianceTech.at(1)->MaxLevel);
    }
}

TEST(Progression, EveryVipPrivilegeIsDescribedAndIsABuff) {
    ASSERT_EQ(TcVip.size(), 11);
    // Only the last row is examined, so a privilege that stood in a lower row alone would go
    // unnoticed.
    for (const auto& [key, amount] : TcVip.last()->privileges) {
        EXPECT_TRUE(TcVipRightName.find(&VipRightNameRow::RightKey, key)) << key;
        EXPECT_TRUE(key == "BuyTrainTaskNum" || TcRoleBuff.find(&RoleBuffRow::EffectProp, key)) << key;
    }
}

TEST(Progression, TheFirstTaskIsQuickAndBringsNoLevelUp) {
    const auto task = TcHomeTask.at(1);
    // The first value of the task's condition is the type of the building to construct, and its
    // row for level 1 gives the time and experience used below.
    const auto construction = TcBuildingLevel.at(task->Condition.FltV.at(0).asInt(), 1);
    EXPECT_TRUE(task->PreTaskList.empty());
    EXPECT_LE(construction->UpgradeSecond, 5);
    EXPECT_LE(task->Award.at(0).Count + construction->Exp, TcRoleUpgrade.at(2)->NeedExp);
}

}  // namespace
