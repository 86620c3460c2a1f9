#include "game/role/model/buffMod.h"
#include "tests/support/modelTest.h"

namespace {

using namespace buffMod;

class BuffCachePins : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        table("TcRoleBuff", R"([{"BuffType": 21, "EffectProp": "OutArmyNum", "AddValueType": 1},
                                {"BuffType": 34, "EffectProp": "ProduceArmy"},
                                {"BuffType": 35, "EffectProp": "HurtArmyNum", "AddValueType": 0},
                                {"BuffType": 34, "EffectProp": "Second", "AddValueType": 1}])");
    }
};

// The fixed sum is floored, below zero too; the percentage is left as summed; without a base only the fixed part adds.
TEST_F(BuffCachePins, TheFixedSumIsFlooredAndThePercentageKept) {
    load(runtime::tBuffCache, R"({"ProduceArmy": {"AddValue": {"fixed": -0.5, "percent": 12.5}},
                                  "OutArmyNum": {"AddValue": {"fixed": 2.7, "percent": 50}}})");
    EXPECT_EQ(getBuffAddition(34).fixed, -1);
    EXPECT_EQ(getBuffAddition(34).percent, 12.5);
    EXPECT_EQ(getBuffAddition(21).fixed, 2);
    EXPECT_EQ(countAddValues(21), 2);
    EXPECT_EQ(countFinalValues(21), 2);
    EXPECT_EQ(countFinalValues(21, 10), 17);
}

// A kind is the first row of its number; its type is handed back as it stands, 2 when the kind has no row.
TEST_F(BuffCachePins, AKindIsItsFirstRowAndItsTypeIsHandedBack) {
    EXPECT_EQ(getRoleBuffCfg(34)->EffectProp, "ProduceArmy");
    EXPECT_EQ(getBuffAddition(35).valueType, 0);
    EXPECT_EQ(getBuffAddition(36).valueType, 2);
    EXPECT_EQ(getBuffAddition(36).fixed, 0);
}

// The VIP layer changes neither a kind of another type nor anything for a level without a row.
TEST_F(BuffCachePins, TheVipLayerTouchesOnlyFixedAndPercentKinds) {
    table("TcVip", R"([{"VipLv": 0, "HurtArmyNum": 0}, {"VipLv": 2, "HurtArmyNum": 40, "OutArmyNum": 1}])");
    load(runtime::tBuffCache, R"({"HurtArmyNum": {"AddValue": {"fixed": 5, "percent": 5}}})");
    role.VipLv = 2;
    role.VipEndTime = in(100);
    EXPECT_EQ(getBuffAddition(35).fixed, 5);
    EXPECT_EQ(getBuffAddition(35).percent, 5);
    EXPECT_EQ(getBuffAddition(21).fixed, 1);
    role.VipLv = 4;
    EXPECT_EQ(getBuffAddition(21).fixed, 0);
}

// A reply's cache without the rewrite flag replaces only the entries it names, each whole.
TEST_F(BuffCachePins, AMergeReplacesOnlyTheNamedEntriesWhole) {
    load(runtime::tBuffCache, R"({"ProduceArmy": {"AddValue": {"percent": 5}, "Extra": [{"percent": 5,
                                  "endtime": "2024-03-10 13:00:00"}]}, "OutArmyNum": {"AddValue": {"fixed": 3}}})");
    updateBuffCache(fromJson<BuffMap>(R"({"ProduceArmy": {"AddValue": {"fixed": 1}}})"));
    EXPECT_EQ(getBuffAddition(34).percent, 0);
    EXPECT_EQ(getBuffAddition(34).fixed, 1);
    EXPECT_EQ(getBuffAddition(21).fixed, 3);
    updateBuffCache(fromJson<BuffMap>("{}"), true);
    EXPECT_EQ(getBuffAddition(21).fixed, 0);
}

}  // namespace
