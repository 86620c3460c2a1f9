/*
 * Pins the arithmetic of armies: troop buffs, line-up power, queue limits, leadership, travel,
 * gathering, cures and the ingots for finishing early. Each test writes the design tables, role
 * fields and records it needs, then calls the rules directly and compares numbers worked out by
 * hand. Buffs reach the rules through a shared cache, which the tests fill by buff number and
 * clear when one case must not colour the next.
 */
#include "game/dungeon/model/dungeonMarches.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/queueLimits.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/marchRecords.h"
#include "game/rules/techRecords.h"
#include "game/services/model/serviceArithmetic.h"
#include "game/world/model/formationRules.h"
#include "game/world/model/marchArithmetic.h"
#include "tests/support/modelTest.h"

namespace {

using namespace logicMod;
using namespace runtime::data;

class ArmyRulePins : public ModelTest {
protected:
    // Turns a buff number into the cache entry that the rules read, by way of the EffectProp of
    // its design row. It returns a reference, so a test can assign the whole amount or just one
    // part of it.
    static BuffAmount& buff(int kind) {
        return runtime::tBuffCache[buffMod::getRoleBuffCfg(kind)->EffectProp].AddValue;
    }
};

// Each stat of each troop class takes the buff of its number for that class and the one for every class.
TEST_F(ArmyRulePins, EachClassStatTakesItsOwnBuffsAndTheOneForAllClasses) {
    using Stat = double FightStats::*;
    const struct {
        const char* name;
        Stat stat;
        std::array<int, 4> byClass;
        int allClasses;
    } stats[] = {
        {"attack", &FightStats::attack, {1, 2, 3, 4}, 47},
        {"health", &FightStats::health, {5, 6, 7, 8}, 48},
        {"precision", &FightStats::precision, {63, 64, 65, 66}, 9},
        {"dodge", &FightStats::dodge, {75, 76, 77, 78}, 10},
        {"strike", &FightStats::strike, {67, 68, 69, 70}, 11},
        {"armor", &FightStats::armor, {71, 72, 73, 74}, 12},
        {"destroy", &FightStats::destroy, {}, 13},
        {"defend", &FightStats::defend, {}, 14},
    };
    const Stat all[] = {&FightStats::attack, &FightStats::health, &FightStats::precision, &FightStats::dodge,
                        &FightStats::strike, &FightStats::armor,  &FightStats::destroy,   &FightStats::defend};
    for (const auto& [name, stat, byClass, allClasses] : stats) {
        for (int job = 1; job <= 4; ++job) {
            // Destroy and defend have no buff for a single class; their empty arrays hold zeros,
            // which are skipped here, and only the buff for every class is tried.
            if (byClass[job - 1] == 0) continue;
            SCOPED_TRACE(std::string(name) + " of class " + std::to_string(job));
            runtime::tBuffCache.clear();
            // Both parts are 3, so the expected 3 also shows that a stat takes one of them and not
            // their sum, which would be 6.
            buff(byClass[job - 1]) = {.fixed = 3, .percent = 3};
            const auto jobs = getJobBuffs();
            for (int other = 1; other <= 4; ++other) {
                // The other classes and stats are checked for 0 as well, so a buff wired to two
                // places fails even if its own place is right.
                for (const Stat each : all) EXPECT_EQ(jobs[other - 1].*each, other == job && each == stat ? 3 : 0);
            }
        }
        SCOPED_TRACE(std::string(name) + " of every class");
        runtime::tBuffCache.clear();
        buff(allClasses) = {.fixed = 2, .percent = 2};
        const auto jobs = getJobBuffs();
        for (int job = 1; job <= 4; ++job) {
            for (const Stat each : all) EXPECT_EQ(jobs[job - 1].*each, each == stat ? 2 : 0);
        }
    }
}

// Guards numbered 0 or less make no stack, so a lord with none of them has no line-up and no power.
TEST_F(ArmyRulePins, EmptyStacksAreNoLineUp) {
    table("TcDisciple", R"([{"DiscipleType": 1, "Job": 1, "FightPower": 10}])");
    table("TcRoleUpgrade", R"([{"Level": 1, "Leadership": 100}])");
    role.RoleLevel = 1;
    load(TbDisciple, R"([{"DiscipleType": 1, "Count": 0}])");
    // The last fight record offers a count of -5 and a count of 0, and the lord owns no guards, so
    // neither source can fill a stack.
    load(TbFightRecord, R"([{"ArmyTypeList": [1, 1, 0, 0, 0, 0], "ArmyNumList": [-5, 0, 0, 0, 0, 0]}])");
    const auto lineUp = generateMostStrongFormation();
    EXPECT_TRUE(lineUp.mostStrongFormation.empty());
    EXPECT_EQ(lineUp.roleFightPower, 0);
}

TEST_F(ArmyRulePins, TheOtherQueuesTakeTheirSettingsOrOne) {
    table("ConfigEnvSet", "{}");
    EXPECT_EQ(getQueueLimit(QueueKind::disciple), 1);
    EXPECT_EQ(getQueueLimit(QueueKind::item), 1);
    table("ConfigEnvSet", R"({"BuildSize": 4, "TechQueueSize": 3, "DiscipleQueueSize": 5, "ItemQueueSize": 6})");
    EXPECT_EQ(getQueueLimit(QueueKind::build), 4);
    EXPECT_EQ(getQueueLimit(QueueKind::tech), 3);
    EXPECT_EQ(getQueueLimit(QueueKind::disciple), 5);
    EXPECT_EQ(getQueueLimit(QueueKind::item), 6);
}

// The role level gives nothing without its row; each path gives its level's row, or its last row past the table.
TEST_F(ArmyRulePins, LeadershipOfTheLevelAndOfEachPath) {
    table("TcRoleUpgrade", R"([{"Level": 1, "Leadership": 100}])");
    table("TcWudaoUpgrade", R"([{"Level": 0, "Leadership": 1}, {"Level": 1, "Leadership": 2}])");
    table("TcBadaoUpgrade", R"([{"Level": 0, "Leadership": 10}, {"Level": 1, "Leadership": 20}])");
    table("TcTianDaoUpgrade", R"([{"Level": 0, "Leadership": 100}, {"Level": 1, "Leadership": 200},
                                  {"Level": 2, "Leadership": 300}])");
    role.RoleLevel = 2;
    EXPECT_EQ(getBaseArmyNum(), 0);
    role.RoleLevel = 1;
    EXPECT_EQ(getBaseArmyNum(), 100);
    // With the path levels not yet set, each path gives its level 0 row: 1 + 10 + 100.
    EXPECT_EQ(getExtraArmyNum(), 111);
    role.TianDaoLevel = 1;
    role.WudaoLevel = 1;
    // The table for this path ends at level 1, so level 5 takes that last row and its 20.
    role.BadaoLevel = 5;
    EXPECT_EQ(getTianDaoAddLeadership(), 200);
    EXPECT_EQ(getWuDaoAddLeadership(), 2);
    EXPECT_EQ(getBaDaoAddLeadership(), 20);
    // 100 of the role level plus 200, 2 and 20 of the paths.
    EXPECT_EQ(getTotalLeadershipArmyNum(), 322);
}

// Kinds without a key of their own go at the default pace from the default base; every hour of gathering yields 1000.
TEST_F(ArmyRulePins, UntimedKindsTakeTheDefaultPaceAndGatheringYieldsAThousand) {
    table("ConfigEnvSet", "{}");
    role.X = 10;
    role.Y = 10;
    // From (10, 10) the target lies 3 across and 4 down, a distance of 5.
    EXPECT_EQ(getTravelTime(13, 14), 220);  // 120 + 5 × 20
    EXPECT_EQ(getTravelTime(13, 14, enums::atkTargetType::WATCH_TOWER), 220);
    buff(17).percent = 10;
    EXPECT_EQ(getTravelTime(10, 10), 110);  // the base alone, 120 / 1.1 = 109.09 rounded up
    for (const int level : {1, 5, 9}) EXPECT_EQ(getCollectOutput(level), 1000);
    // Two rows share kind 3 and the first one counts. Kind 4 has no row, and both lookups then
    // give an empty result rather than 0.
    table("TcResCollect", R"([{"ResType": 3, "UnitLoad": 2.5}, {"ResType": 3, "UnitLoad": 9}])");
    EXPECT_EQ(getUnitLoad(3), 2.5);
    EXPECT_FALSE(getUnitLoad(4));
    EXPECT_FALSE(getUnitLoadNum(10, 4));
}

// A time of several is the one of one times their number, rounded up first; the VIP bonus speeds it as a level does.
TEST_F(ArmyRulePins, TimesCountLevelsAndVipBonusAndCuresFollowTheirRatios) {
    // Level 2 speeds the work by a tenth: 100 / 1.1 = 90.9, rounded up to 91. A VIP bonus of 10
    // does the same, and the two add up to 1.2 rather than multiply.
    EXPECT_EQ(getActuallyTime({.base = 100, .lv = 2}), 91);
    EXPECT_EQ(getActuallyTime({.base = 100, .vipAdd = 10}), 91);
    EXPECT_EQ(getActuallyTime({.base = 100, .lv = 2, .num = 2, .vipAdd = 10}), 168);  // 100 / 1.2 = 83.3 → 84 × 2
    table("TcDisciple", R"([{"DiscipleType": 1, "Need": [10, 10, 10, 10, 10], "CureTime": 2.5}])");
    table("ConfigEnvSet", R"({"CureNeedResRatio": [0.1, 0.2, 0.3, 0.4, 1]})");
    // Three guards at 10 of each resource make 30, and each resource then takes its own ratio: 30
    // × 0.1 = 3, up to the full 30 for the last.
    EXPECT_EQ(calCureDiscipleNeed(1, 3).resources, (ResVector{3, 6, 9, 12, 30}));
    // Plentiful resources do not help when the last argument is 0.
    EXPECT_EQ(howManyDiscipleCanProduce(1, {1000, 1000, 1000, 1000, 1000}, 0), 0);
    // Every minute begun costs one ingot, so 61 seconds cost 2 and 60 cost 1; with no time left
    // the price is still 1.
    for (const auto& [left, ingots] : {std::pair{61, 2}, {60, 1}, {0, 1}}) {
        EXPECT_EQ(getSpeedCureCostGold(serverClock::now() + left), ingots) << left;
    }
    // The upgrade of a tech is priced by the same step: 121 seconds begin a third minute.
    load(TbTechLevel, "[{\"TechId\": 4, \"IsDoingUpgrade\": 1, \"UpgradeEndTime\": \"" + in(121) + "\"}]");
    EXPECT_EQ(getTechCostGameGold(4), 3);
}

}  // namespace
