#include "game/role/model/buffMod.h"
#include "game/role/model/queueLimits.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/discipleRecords.h"
#include "game/services/model/serviceArithmetic.h"
#include "game/world/model/formationRules.h"
#include "game/world/model/marchArithmetic.h"
#include "tests/support/modelTest.h"

namespace {

using namespace logicMod;
using namespace runtime::data;
using enums::atkTargetType;

class ArmyRules : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        table("TcDisciple", R"([
            {"DiscipleType": 1, "Job": 1, "FightPower": 10, "Load": 100, "Need": [0, 0, 15, 150, 0],
             "ProduceTime": 11.5, "CureTime": 2.5},
            {"DiscipleType": 2, "Job": 2, "FightPower": 30, "Load": 50}])");
        table("TcRoleUpgrade", R"([{"Level": 1, "Leadership": 81}])");
        for (const char* path : {"TcWudaoUpgrade", "TcBadaoUpgrade", "TcTianDaoUpgrade"}) table(path, "[]");
        role.RoleLevel = 1;
    }

    static BuffAmount& buff(int kind) {
        return runtime::tBuffCache[buffMod::getRoleBuffCfg(kind)->EffectProp].AddValue;
    }
};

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

TEST_F(ArmyRules, TheStrongestStacksFillTheSlots) {
    EXPECT_TRUE(generateMostStrongFormation().mostStrongFormation.empty());
    load(TbDisciple, R"([{"DiscipleType": 1, "Count": 178}])");
    load(TbFightRecord, R"([{"ArmyTypeList": [2, 0, 0, 0, 0, 0], "ArmyNumList": [16, 0, 0, 0, 0, 0]}, {"Id": "spy"}])");

    // 81 and 16 to the power 0.75 are 27 and 8.
    const auto all = generateMostStrongFormation();
    EXPECT_EQ(all.mostStrongFormation,
              (Formation{{1, 81, 1}, {1, 81, 2}, {2, 16, 3}, {1, 16, 4}, {1, 0, 5}, {1, 0, 6}}));
    EXPECT_EQ(all.roleFightPower, 270 + 270 + 240 + 80);

    buff(47).percent = 50;
    buff(14).fixed = 25;
    EXPECT_EQ(generateMostStrongFormation(false).roleFightPower, 1116);  // 620 × 1.5 × 1.2
}

TEST_F(ArmyRules, AStackAboveTheLeadershipFillsSeveralSlots) {
    table("TcRoleUpgrade", R"([{"Level": 1, "Leadership": 300}])");
    load(TbDisciple, R"([{"DiscipleType": 2, "Count": 1000}])");
    // 300 and 100 to the power 0.75 are 72.08 and 31.62, each worth 30 a head.
    const auto all = generateMostStrongFormation();
    EXPECT_EQ(all.mostStrongFormation,
              (Formation{{2, 300, 1}, {2, 300, 2}, {2, 300, 3}, {2, 100, 4}, {2, 0, 5}, {2, 0, 6}}));
    EXPECT_EQ(all.roleFightPower, 7437);  // 3 × 2162.47 + 948.68 = 7436.27, rounded up
    table("TcRoleUpgrade", R"([{"Level": 1, "Leadership": 0}])");
    EXPECT_EQ(generateMostStrongFormation().roleFightPower, 0);
    EXPECT_EQ(generateFormation(FightRecord{}),
              (Formation{{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}, {0, 0, 6}}));
    EXPECT_TRUE(checkIfFormationAlldie(Formation(all.mostStrongFormation.begin() + 4, all.mostStrongFormation.end())));
    EXPECT_FALSE(checkIfFormationAlldie(all.mostStrongFormation));
}

TEST_F(ArmyRules, AGatheringMarchKeepsJustEnoughCarriers) {
    buff(15).percent = 20;
    const Formation full{{1, 100, 1}, {0, 0, 2}, {2, 10, 3}};
    EXPECT_EQ(getLoadNum(full), 12600);
    const struct {
        int target, first, last;
    } cases[] = {{20000, 100, 10}, {12541, 100, 10}, {12540, 100, 9}, {12000, 100, 0}, {1201, 11, 0}, {0, 0, 0}};
    for (const auto& [target, first, last] : cases) {
        EXPECT_EQ(getMostLoardFormation(target, full), (Formation{{1, first, 1}, {0, 0, 2}, {2, last, 3}})) << target;
    }
    table("TcResCollect", R"([{"ResType": 2, "UnitLoad": 3}])");
    EXPECT_EQ(getRealCollectNum(1000, 2), 333);
    EXPECT_EQ(getRealCollectNum(1000, 9), 1000);
    EXPECT_EQ(getUnitLoadNum(10, 2), 30);
}

TEST_F(ArmyRules, TravelTimeDependsOnTheKindOfTarget) {
    table("ConfigEnvSet", R"({"WMMoveUnitTimeRole": 20, "WMMoveUnitTimeFriend": 6, "WMMoveUnitTimeResource": 8,
                              "WMMoveUnitTimeMonster": 12, "WMMoveUnitTimeDefendGarrison": 2})");
    EXPECT_EQ(getTravelTime(1, 1), 148);
    buff(80).percent = 10;
    buff(106).percent = 50;
    buff(45).percent = 60;
    buff(18).percent = 100;
    EXPECT_EQ(getTravelTime(3, 4, atkTargetType::ROLE), 200);
    EXPECT_EQ(getTravelTime(3, 4, atkTargetType::ROLE, true), 100);
    EXPECT_EQ(getTravelTime(3, 4, atkTargetType::RESOURCE), 100);
    EXPECT_EQ(getTravelTime(3, 4, atkTargetType::MONSTER), 90);
    EXPECT_EQ(getTravelTime(3, 4, atkTargetType::GARRISON), 130);
    buff(17).percent = 40;
    EXPECT_EQ(getTravelTime(3, 4, atkTargetType::ROLE), 147);
}

TEST_F(ArmyRules, GatheringProgressIsRoundedUp) {
    const struct {
        int since, length, percent;
    } cases[] = {{1800, 7200, 25}, {1, 7200, 1}, {7201, 7200, 100}, {0, 0, 100}, {7, 100, 7}, {-5, 100, 0}};
    for (const auto& [since, length, percent] : cases) {
        EXPECT_EQ(getCollectStaus(
                      {.Status = enums::fightStatus::COLLECT, .StartTime = in(-since), .EndTime = in(length - since)}),
                  percent);
    }
    EXPECT_FALSE(getCollectStaus({.Status = enums::fightStatus::MARCH}));
}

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

TEST_F(ArmyRules, FinishingCostsAnIngotForEveryStartedMinute) {
    for (const auto& [left, ingots] : {std::pair{61, 2}, {60, 1}, {1, 1}, {-500, 1}}) {
        EXPECT_EQ(getProduceCostGameGold(serverClock::now() + left), ingots);
    }
    table("TcTechLevel", R"({"4": [{"UpgradeSecond": 9.2}]})");
    EXPECT_EQ(getTechLevelUpNeedTime(4, 0), 10);
    EXPECT_FALSE(getTechLevelUpNeedTime(4, 1));
}

}  // namespace
