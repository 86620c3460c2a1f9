/*
 * Checks the sums behind a march against results worked out by hand: line-ups and their power,
 * loads, travel times and gathering progress. Each test puts troops, config rows and buffs into
 * the tables that the functions read, then calls them. Buffs stay set until the test ends, so
 * later expectations in a test include the earlier ones.
 */
#include "game/role/model/buffMod.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/marchFormation.h"
#include "game/world/model/formationRules.h"
#include "game/world/model/marchArithmetic.h"
#include "tests/game/rules/armyModelTest.h"

namespace {

using namespace logicMod;
using namespace runtime::data;
using enums::atkTargetType;

// The world's arithmetic of marches: the strongest line-up, the carriers of a gathering, the travel time and the
// gathering's progress.
using MarchArithmetic = ArmyModelTest;

TEST_F(MarchArithmetic, TheStrongestStacksFillTheSlots) {
    EXPECT_TRUE(generateMostStrongFormation().mostStrongFormation.empty());
    load(TbDisciple, R"([{"DiscipleType": 1, "Count": 178}])");
    load(TbFightRecord, R"([{"ArmyTypeList": [2, 0, 0, 0, 0, 0], "ArmyNumList": [16, 0, 0, 0, 0, 0]}, {"Id": "spy"}])");

    // 81 and 16 to the power 0.75 are 27 and 8.
    const auto all = generateMostStrongFormation();
    // A slot holds 81 here, so the 178 split into 81, 81 and 16. Stacks are ranked by power, not
    // by size: 16 of type 2 are worth 8 × 30 = 240 and go before 16 of type 1 with 8 × 10 = 80.
    // Slots left over keep their number with a count of 0.
    EXPECT_EQ(all.mostStrongFormation,
              (Formation{{1, 81, 1}, {1, 81, 2}, {2, 16, 3}, {1, 16, 4}, {1, 0, 5}, {1, 0, 6}}));
    EXPECT_EQ(all.roleFightPower, 270 + 270 + 240 + 80);

    buff(47).percent = 50;
    buff(14).fixed = 25;
    // The argument false leaves out the troops on the march: 860 less the 240 of type 2 is 620.
    EXPECT_EQ(generateMostStrongFormation(false).roleFightPower, 1116);  // 620 × 1.5 × 1.2
}

TEST_F(MarchArithmetic, AStackAboveTheLeadershipFillsSeveralSlots) {
    table("TcRoleUpgrade", R"([{"Level": 1, "Leadership": 300}])");
    load(TbDisciple, R"([{"DiscipleType": 2, "Count": 1000}])");
    // 300 and 100 to the power 0.75 are 72.08 and 31.62, each worth 30 a head.
    const auto all = generateMostStrongFormation();
    EXPECT_EQ(all.mostStrongFormation,
              (Formation{{2, 300, 1}, {2, 300, 2}, {2, 300, 3}, {2, 100, 4}, {2, 0, 5}, {2, 0, 6}}));
    EXPECT_EQ(all.roleFightPower, 7437);  // 3 × 2162.47 + 948.68 = 7436.27, rounded up
    table("TcRoleUpgrade", R"([{"Level": 1, "Leadership": 0}])");
    // A leadership of 0 must not divide the troops into endless empty stacks; the power is simply
    // 0.
    EXPECT_EQ(generateMostStrongFormation().roleFightPower, 0);
    EXPECT_EQ(generateFormation(FightRecord{}),
              (Formation{{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}, {0, 0, 6}}));
    // Slots 5 and 6 alone hold stacks of 0, which counts as all dead.
    EXPECT_TRUE(checkIfFormationAlldie(Formation(all.mostStrongFormation.begin() + 4, all.mostStrongFormation.end())));
    EXPECT_FALSE(checkIfFormationAlldie(all.mostStrongFormation));
}

TEST_F(MarchArithmetic, AGatheringMarchKeepsJustEnoughCarriers) {
    buff(15).percent = 20;
    const Formation full{{1, 100, 1}, {0, 0, 2}, {2, 10, 3}};
    // With the buff of 20 percent one of type 1 carries 120 and one of type 2 carries 60: 12000 +
    // 600.
    EXPECT_EQ(getLoadNum(full), 12600);
    const struct {
        // The first stack is used up before the last is touched, and heads are rounded up. 12540
        // is 12000 + 9 × 60, so 9 suffice; one more needs the tenth. 1201 needs 11 of type 1,
        // since 10 carry 1200.
        int target, first, last;
    } cases[] = {{20000, 100, 10}, {12541, 100, 10}, {12540, 100, 9}, {12000, 100, 0}, {1201, 11, 0}, {0, 0, 0}};
    for (const auto& [target, first, last] : cases) {
        EXPECT_EQ(getMostLoardFormation(target, full), (Formation{{1, first, 1}, {0, 0, 2}, {2, last, 3}})) << target;
    }
    table("TcResCollect", R"([{"ResType": 2, "UnitLoad": 3}])");
    // 1000 / 3 is rounded down; a resource without a row, such as 9, is left undivided.
    EXPECT_EQ(getRealCollectNum(1000, 2), 333);
    EXPECT_EQ(getRealCollectNum(1000, 9), 1000);
    EXPECT_EQ(getUnitLoadNum(10, 2), 30);
}

TEST_F(MarchArithmetic, TravelTimeDependsOnTheKindOfTarget) {
    table("ConfigEnvSet", R"({"WMMoveUnitTimeRole": 20, "WMMoveUnitTimeFriend": 6, "WMMoveUnitTimeResource": 8,
                              "WMMoveUnitTimeMonster": 12, "WMMoveUnitTimeDefendGarrison": 2})");
    // The results fit 120 plus distance times unit time, divided by the speed bonus and rounded to
    // the nearest: 120 + 20 × 1.414 = 148.28.
    EXPECT_EQ(getTravelTime(1, 1), 148);
    buff(80).percent = 10;
    buff(106).percent = 50;
    buff(45).percent = 60;
    buff(18).percent = 100;
    // The distance is 5, so a role takes 220 / 1.1 = 200, a resource 160 / 1.6 = 100, a monster
    // 180 / 2 = 90, and a garrison the full 130.
    EXPECT_EQ(getTravelTime(3, 4, atkTargetType::ROLE), 200);
    EXPECT_EQ(getTravelTime(3, 4, atkTargetType::ROLE, true), 100);
    EXPECT_EQ(getTravelTime(3, 4, atkTargetType::RESOURCE), 100);
    EXPECT_EQ(getTravelTime(3, 4, atkTargetType::MONSTER), 90);
    EXPECT_EQ(getTravelTime(3, 4, atkTargetType::GARRISON), 130);
    buff(17).percent = 40;
    // Bonuses of 10 and 40 percent are added, not multiplied: 220 / 1.5 = 146.67.
    EXPECT_EQ(getTravelTime(3, 4, atkTargetType::ROLE), 147);
}

TEST_F(MarchArithmetic, GatheringProgressIsRoundedUp) {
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

}  // namespace
