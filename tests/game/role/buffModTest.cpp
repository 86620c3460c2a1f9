/*
 * Checks how a buff's total is built from cached base values, timed parts and the privileges of an
 * active VIP level. The fixture loads the kinds, two VIP rows and a cache. The tests then change
 * that cache or the shared role record, move the clock and read the totals again.
 */
#include "game/role/model/buffMod.h"

#include "tests/support/modelTest.h"

namespace {

using namespace buffMod;

class Buffs : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        table("TcRoleBuff", R"([{"BuffType": 21, "EffectProp": "OutArmyNum", "AddValueType": 1},
                                {"BuffType": 34, "EffectProp": "ProduceArmy"}])");
        table("TcVip", R"([{"VipLv": 0, "OutArmyNum": 2, "ProduceArmy": 0},
                           {"VipLv": 3, "OutArmyNum": 3, "ProduceArmy": 10}])");
        load(runtime::tBuffCache,
             R"({"OutArmyNum": {"AddValue": {"fixed": 2}}, "ProduceArmy": {"AddValue": {"percent": 5}}})");
    }

    void activateVip() {
        role.VipLv = 3;
        role.VipEndTime = in(100);
    }
};

TEST_F(Buffs, TimedPartsCountUntilTheirEnd) {
    // Of the timed parts only 0.5/7.5 counts: 20.7 is floored to 20 and the percentage is 10, so
    // 100 becomes 110 + 20 and a time of 110 becomes 110 / 1.1. One second later that part has
    // reached its end and drops out.
    runtime::tBuffCache["ProduceArmy"] = {{20.2, 2.5}, {{{0.5, 7.5}, in(1)}, {{50, 50}, ""}}};
    EXPECT_EQ(getBuffAddition(34).fixed, 20);
    EXPECT_EQ(countFinalValues(34, 100), 130);
    EXPECT_EQ(getBuffedTime(34, 110), 100);
    passSeconds(1);
    EXPECT_EQ(getBuffAddition("ProduceArmy").percent, 2.5);
    EXPECT_EQ(getBuffAddition(999).valueType, 2);
    EXPECT_EQ(getBuffAddition(21).value(), 2);
}

TEST_F(Buffs, VipPrivilegesLieOverTheCacheWhileActive) {
    activateVip();
    EXPECT_EQ(getBuffAddition(21).fixed, 3);
    EXPECT_EQ(getBuffAddition(34).percent, 15);
    passSeconds(100);
    EXPECT_EQ(getBuffAddition(21).fixed, 2);
    EXPECT_EQ(getBuffAddition(34).percent, 5);
}

TEST_F(Buffs, AMergedEntryKeepsItsPrivilege) {
    activateVip();
    // The result is dropped: the read is there so that the merge meets a cache already read under
    // the privilege.
    getBuffAddition(34);
    updateBuffCache({{"ProduceArmy", {{.percent = 8}}}});
    EXPECT_EQ(getBuffAddition(34).percent, 18);
    EXPECT_EQ(getBuffAddition(21).fixed, 3);
    updateBuffCache({{"OutArmyNum", {{.fixed = 4}}}});
    // Level 3's 3 replaces level 0's 2 within the merged value: 4 - 2 + 3 = 5.
    EXPECT_EQ(getBuffAddition(21).fixed, 5);
    passSeconds(100);
    EXPECT_EQ(getBuffAddition(34).percent, 8);
    EXPECT_EQ(getBuffAddition(21).fixed, 4);
}

TEST_F(Buffs, ARewriteLaysTheLevelAgainAndNeverGoesBelowZero) {
    activateVip();
    getBuffAddition(34);
    // On an emptied cache, taking off level 0's 2 stops at zero before 3 is added, which gives 3
    // and not 1.
    updateBuffCache({}, true);
    EXPECT_EQ(getBuffAddition(34).percent, 10);
    EXPECT_EQ(getBuffAddition(21).fixed, 3);
}

TEST_F(Buffs, AnyStatusButFalseIsActive) {
    updateStatusCache(fromJson<StatusMap>(R"({"ImproveBuild": 0, "NearbyMove": false})"));
    EXPECT_TRUE(checkStatusCache("ImproveBuild"));
    EXPECT_FALSE(checkStatusCache("NearbyMove"));
    EXPECT_FALSE(checkStatusCache("Curse"));
}

}  // namespace
