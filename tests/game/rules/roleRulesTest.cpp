/*
 * Checks the rules that change the player's record: resources, named fields, stamina, the level
 * tracks and the timed buffs. Most tests put small tables in place, set a few role fields, call
 * one rule and read the role back. The level tracks differ in their limits and in whether reaching
 * the exact need is enough, so the figures of one do not carry over to another. Timed buffs are
 * kept as text and judged against the test's clock.
 */
#include "core/common/dates.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/rules/roleGains.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/roleRtUtils.h"
#include "tests/support/modelTest.h"

namespace {

using namespace rtUtils::role;
using namespace rtUtils::roleBuff;
using RoleRules = ModelTest;

TEST_F(RoleRules, ResourcesFollowTheirOrderAndStopAtZero) {
    resetAllResNum(std::vector<std::int64_t>{30, 200, 300, 400, 500, 600});
    // Taking 100 from 30 leaves 0 and not -70, while the other resources lose their share as
    // usual.
    reduceAllResNum(ResVector{100, 1, 2, 3, 4});
    EXPECT_EQ(logicMod::getResValue(), (ResVector{0, 199, 298, 397, 496}));
    EXPECT_EQ(role.Stone, 397);
    // A list shorter than the resources sets only the first places; the last two keep 397 and 496.
    resetAllResNum(std::vector<std::int64_t>{1, 2, 3});
    EXPECT_EQ(logicMod::getResValue(), (ResVector{1, 2, 3, 397, 496}));
}

TEST_F(RoleRules, ALevelsRowIsFoundByItsLevelWithinTheTableAndItsGainsByPlace) {
    table("TcRoleUpgrade", R"([{"Level": 1, "SkillPointLimit": 1, "FightPower": 10},
                              {"Level": 2, "SkillPointLimit": 3, "FightPower": 30},
                              {"Level": 5, "SkillPointLimit": 9, "FightPower": 90}])");
    EXPECT_EQ(logicMod::getRoleUpgradeCfg(2)->FightPower, 30);
    // Three rows: a level beyond them has none, whatever a row says.
    EXPECT_FALSE(logicMod::getRoleUpgradeCfg(5));
    EXPECT_FALSE(logicMod::getRoleUpgradeCfg(0));
    // The gain is the third row less the second, taken by place although the third says level 5: 9
    // - 3 = 6 points and 90 - 30 = 60 power.
    const auto gains = logicMod::handleLvUpAddSkillPoingAndFightPower(3);
    EXPECT_EQ(gains.skillPoints, 6);
    EXPECT_EQ(gains.fightPower, 60);
}

// These tables start at level 0, so three rows cover levels 0 to 2. The row that says level 5 lies
// outside, and so does -1.
TEST_F(RoleRules, APathsRowIsFoundByItsLevelWithinTheTable) {
    const auto rows = R"([{"Level": 0, "NeedExp": 10}, {"Level": 1, "NeedExp": 20}, {"Level": 5, "NeedExp": 90}])";
    for (const char* name : {"TcWudaoUpgrade", "TcBadaoUpgrade", "TcTianDaoUpgrade"}) table(name, rows);
    for (const auto find : {getWudaoUpgradeCfg, getBadaoUpgradeCfg, getTianDaoUpgradeCfg}) {
        EXPECT_EQ(find(1)->NeedExp, 20);
        // Three rows: a level beyond them has none, whatever a row says.
        EXPECT_FALSE(find(5));
        EXPECT_FALSE(find(-1));
    }
}

// An absent value and false both mean no change, but the number 0 is a real value and must be
// written.
TEST_F(RoleRules, AFieldSetByNameIgnoresAbsentAndFalse) {
    updateRoleAtt("Essence", 7);
    updateRoleAtt("Essence", {});
    updateRoleAtt("Essence", false);
    EXPECT_EQ(getRoleAtt("Essence").asInt(), 7);
    updateRoleAtt("Essence", 0);
    EXPECT_EQ(role.Essence, 0);
}

// Full stamina is 20 here. Only a use from exactly that value notes the time; from 19 or 21 the
// field stays empty.
TEST_F(RoleRules, OnlyAUseAtFullStaminaStartsTheRegeneration) {
    for (const int stamina : {19, 20, 21}) {
        // Replacing the whole role clears the time that an earlier pass may have noted.
        role = {.CurrentPower = stamina};
        useRolePower(2);
        EXPECT_EQ(role.CurrentPower, stamina - 2);
        EXPECT_EQ(role.LastUsePowerTime, stamina == 20 ? in(0) : "");
    }
}

TEST_F(RoleRules, VipPointsRaiseTheLevelUpToTenAndExtendTheActivation) {
    table("ConfigEnvSet", R"({"VipUpgradeAwardTime": 100})");
    table("TcVip", R"([{"VipLv": 9, "NeedPoint": 50}, {"VipLv": 10, "NeedPoint": 70}, {"VipLv": 11, "NeedPoint": 1}])");
    role.VipLv = 8;
    addVipExp(49);
    EXPECT_EQ(role.VipLv, 8);
    // The total is now 350. Level 9 takes 50 and level 10 takes 70, which leaves 230, and those
    // stay unspent although the row for level 11 asks for 1.
    addVipExp(301);
    EXPECT_EQ(role.VipLv, 10);
    EXPECT_EQ(role.VipExp, 230);
    // Two levels were gained at 100 seconds each.
    EXPECT_EQ(role.VipEndTime, in(200));
}

TEST_F(RoleRules, TianDaoNeverPassesTheLordsLevel) {
    table("TcTianDaoUpgrade", R"([{"Level": 0, "NeedExp": 100}, {"Level": 1, "NeedExp": 200},
                                  {"Level": 2, "NeedExp": 300}, {"Level": 3, "NeedExp": 400}])");
    table("TcItemNumeric", R"([{"ItemId": 50, "Num": 100}])");
    role.RoleLevel = 2;
    handleTianDaoExp(99);
    // The difference runs up to the lord's level: 100 + 200 for levels 0 and 1, less the 99 held,
    // is 201. At 100 per item that takes three items.
    EXPECT_EQ(getExpDifference(), 201);
    EXPECT_EQ(getTianDaoUpgradeNeedNum(50), 3);
    EXPECT_FALSE(getTianDaoUpgradeNeedNum(51));
    // Unlike the lord's own level, this track rises once the need is exactly reached.
    handleTianDaoExp(1);
    EXPECT_EQ(role.TianDaoLevel, 1);
    handleTianDaoExp(1000);
    EXPECT_EQ(role.TianDaoLevel, 2);
    // Level 1 takes 200 of the 1000. The rest is kept, though it exceeds the 300 that level 2
    // asks, because the track has caught up with the lord.
    EXPECT_EQ(role.TianDaoExp, 800);
    EXPECT_EQ(getExpDifference(), 0);
}

TEST_F(RoleRules, ALevelNeedsMoreThanItsExperience) {
    table("TcRoleUpgrade", R"([{"Level": 1, "SkillPointLimit": 3, "FightPower": 100},
        {"Level": 2, "NeedExp": 100, "SkillPointLimit": 5, "FightPower": 180}, {"Level": 3, "NeedExp": 200}])");
    const struct {
        // The need must be exceeded: 90 + 10 = 100 stays at level 1, while 101 reaches level 2
        // with 1 left. A gain of 211 makes 301, which pays 100 and then 200. A negative gain
        // changes nothing, and the last level keeps its surplus.
        int gain, level, exp;
    } cases[] = {{-5, 1, 90}, {10, 1, 100}, {11, 2, 1}, {211, 3, 1}, {5000, 3, 4790}};
    for (const auto& [gain, level, exp] : cases) {
        role = {.RoleLevel = 1, .RoleCurrentExp = 90};
        logicMod::handleRoleGainExp(gain);
        EXPECT_EQ(role.RoleLevel, level) << gain;
        EXPECT_EQ(role.RoleCurrentExp, exp) << gain;
    }
    // The first level has no row before it, so its whole limit of 3 is the gain. Level 2 gives the
    // difference, and a level past the table gives 0.
    EXPECT_EQ(logicMod::handleLvUpAddSkillPoingAndFightPower(1).skillPoints, 3);
    EXPECT_EQ(logicMod::handleLvUpAddSkillPoingAndFightPower(2).skillPoints, 2);
    EXPECT_EQ(logicMod::handleLvUpAddSkillPoingAndFightPower(2).fightPower, 80);
    EXPECT_EQ(logicMod::handleLvUpAddSkillPoingAndFightPower(4).fightPower, 0);
}

TEST_F(RoleRules, EveryTimedBuffButGatheringStartsEmpty) {
    for (const char* kind : kinds) EXPECT_EQ(getBuffIofo(kind), kind == kinds.back() ? "" : "{}") << kind;
    // Without an entry the protection answers a fixed past date, where other kinds answer an empty
    // text.
    EXPECT_EQ(getBuffLatestSeconds(warProtect), common::dateToSec("2015-1-1 00:00:00"));
}

TEST_F(RoleRules, ATimedBuffAnswersItsLargestRunningBonus) {
    EXPECT_EQ(getBuffLatestTime("CollectImprove"), "");
    EXPECT_EQ(getBuffLatestTime(warProtect), "2015-1-1 00:00:00");
    // Keys are the bonuses and values their end times. The 90 ends at this very second and no
    // longer counts, so 50 is the largest running.
    setBuffInfo("CollectImprove", json::encode({{"20", in(7200)}, {"50", in(3600)}, {"90", in(0)}}));
    // The latest time belongs to the bonus of 20, so time and bonus are picked independently of
    // each other.
    EXPECT_EQ(getBuffLatestTime("CollectImprove"), in(7200));
    EXPECT_EQ(getBuffAddValues("CollectImprove"), 50);
    passSeconds(3600);
    EXPECT_EQ(getBuffAddValues("CollectImprove"), 20);
    // Text that cannot be parsed counts as no buff and must not raise an error.
    setBuffInfo("CollectImprove", "{broken");
    EXPECT_EQ(getBuffAddValues("CollectImprove"), 0);
    EXPECT_EQ(getBuffAddValues(warProtect), 0);
}

// Of two times on the same second the later in the list is answered, and a bonus whose key is no number is none.
TEST_F(RoleRules, TheLatestTimeAndABonusThatIsNoNumber) {
    EXPECT_EQ(getLatestTime({}), "");
    EXPECT_EQ(getLatestTime({"2024-5-1 10:00:00", "2024-05-01 10:00:00"}), "2024-05-01 10:00:00");
    // Compared as text, "2024-5-1" would come after "2024-05-02"; the times have to be parsed
    // before they are compared.
    EXPECT_EQ(getLatestTime({"2024-05-02 10:00:00", "2024-5-1 10:00:00"}), "2024-05-02 10:00:00");
    setBuffInfo("CollectImprove", json::encode({{"many", in(3600)}}));
    EXPECT_EQ(getBuffAddValues("CollectImprove"), 0);
}

}  // namespace
