/*
 * Checks the arithmetic behind an army: queue limits, leadership, class buffs, and the prices and
 * times of recruiting, curing and research. The fixture supplies two guard kinds and a lord of
 * level 1, and each test replaces tables or buffs to isolate one rule. Buffs and statuses are read
 * from shared runtime caches, so a change takes effect on the next call. Many of the numbers are
 * chosen to fall between whole values and show the direction of rounding.
 */
#include "game/role/model/buffMod.h"
#include "game/role/model/queueLimits.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/discipleRecords.h"
#include "game/services/model/serviceArithmetic.h"
#include "game/world/model/formationRules.h"
#include "game/world/model/marchArithmetic.h"
#include "tests/game/rules/armyModelTest.h"

namespace {

using namespace logicMod;
using namespace runtime::data;
using enums::atkTargetType;

using ArmyRules = ArmyModelTest;

// The empty settings table leaves the default limits. The status raises the first limit from 2 to
// 3, while a fixed buff of 4 makes the march limit 4 and not 2 + 4.
TEST_F(ArmyRules, QueuesGrowWithStatusAndBuff) {
    table("ConfigEnvSet", "{}");
    EXPECT_EQ(getQueueLimit(), 2);
    EXPECT_EQ(getQueueLimit(QueueKind::tech), 1);
    EXPECT_EQ(getQueueLimit(QueueKind::fightRecord), 2);
    runtime::tStatusCache["ImproveBuild"] = 1;
    buff(21).fixed = 4;
    EXPECT_EQ(getQueueLimit(), 3);
    EXPECT_EQ(getQueueLimit(QueueKind::fightRecord), 4);
}

// The extra part is 5 + 15 = 20, as a level of 9 beyond the table uses its last row. With the
// hall's 30 the sum is 100 + 20 + 30 = 150; 10 percent more gives 165, and 15 percent gives 172.5,
// cut to 172. The buff's fixed 99 is not counted.
TEST_F(ArmyRules, LeadershipAddsItsSourcesBeforeThePercentage) {
    table("TcRoleUpgrade", R"([{"Level": 1, "Leadership": 100}])");
    table("TcWudaoUpgrade", R"([{"Level": 0, "Leadership": 5}, {"Level": 1, "Leadership": 7}])");
    table("TcBadaoUpgrade", R"([{"Level": 0, "Leadership": 1}, {"Level": 1, "Leadership": 15}])");
    table("TcBuildingLevel", R"({"11": [{"SpecialCfg": {"Leadership": 30}}]})");
    role.BadaoLevel = 9;
    load(TbHomeBuilding, R"([{"Position": 108, "BuildingType": 11, "Level": 0}])");
    EXPECT_EQ(getExtraArmyNum(), 20);
    TbHomeBuilding[0]->Level = 1;
    runtime::tBuffCache["LeaderImprove"].AddValue = {.fixed = 99, .percent = 10};
    EXPECT_EQ(getTotalLeadershipArmyNum(), 165);
    runtime::tBuffCache["LeaderImprove"].AddValue.percent = 15;
    EXPECT_EQ(getTotalLeadershipArmyNum(), 172);
}

// The first class gets its own 0.05 read as 5 percent plus the shared 0.05 taken as it is, hence
// 5.05. The second gets only the shared part, and an amount of 8 stays 8.
TEST_F(ArmyRules, OnlyClassBuffsBelowOneAreFractions) {
    buff(1).percent = 0.05;
    buff(47).percent = 0.05;
    buff(77).percent = 8;
    buff(13).fixed = 3;
    const auto jobs = getJobBuffs();
    EXPECT_DOUBLE_EQ(jobs[0].attack, 5.05);
    EXPECT_DOUBLE_EQ(jobs[1].attack, 0.05);
    EXPECT_EQ(jobs[2].dodge, 8);
    EXPECT_EQ(jobs[3].destroy, 3);
}

// One guard needs 15 and 150 of two resources, so 150 and 1500 pay for ten; the last argument caps
// that, and 14 pays for none. Curing three costs half the recruiting price, with 22.5 becoming 23,
// while 7.5 seconds become 7.
TEST_F(ArmyRules, RecruitingAndCuringArePricedPerGuard) {
    table("ConfigEnvSet", "{}");
    EXPECT_EQ(howManyDiscipleCanProduce(1, {0, 0, 150, 1500, 0}, 50), 10);
    EXPECT_EQ(howManyDiscipleCanProduce(1, {0, 0, 150, 1500, 0}, 5), 5);
    EXPECT_EQ(howManyDiscipleCanProduce(1, {0, 0, 14, 1500, 0}, 50), 0);
    EXPECT_EQ(getActuallyTime({.base = 100, .lv = 2, .num = 3}), 273);
    EXPECT_EQ(getActuallyTime({}), 1);
    EXPECT_EQ(getDiscipleProduceTime(1, 10), 120);
    EXPECT_EQ(calCureDiscipleNeed(1, 3).resources, (ResVector{0, 0, 23, 225, 0}));
    EXPECT_EQ(calCureDiscipleNeed(1, 3).seconds, 7);
}

// 61 seconds left start a second minute and cost 2, and a time already past still costs 1.
// Research time rounds 9.2 up to 10, and a level with no further row has no time.
TEST_F(ArmyRules, FinishingCostsAnIngotForEveryStartedMinute) {
    for (const auto& [left, ingots] : {std::pair{61, 2}, {60, 1}, {1, 1}, {-500, 1}}) {
        EXPECT_EQ(getProduceCostGameGold(serverClock::now() + left), ingots);
    }
    table("TcTechLevel", R"({"4": [{"UpgradeSecond": 9.2}]})");
    EXPECT_EQ(getTechLevelUpNeedTime(4, 0), 10);
    EXPECT_FALSE(getTechLevelUpNeedTime(4, 1));
}

}  // namespace
