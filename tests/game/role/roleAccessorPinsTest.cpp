/*
 * Pins the accessors that change the lord's stock, stamina and TianDao experience. The tests write
 * the shared Role record directly, call one accessor and read the record back. For TianDao the
 * lord's own level is the ceiling, so most expectations depend on RoleLevel as well as on the
 * path's level.
 */
#include <gmock/gmock.h>

#include "core/runtime/serverClock.h"
#include "game/shop/model/roleRtUtils.h"
#include "tests/support/modelTest.h"

namespace {

using namespace rtUtils::role;
using runtime::data::Role;
using RoleAccessorPins = ModelTest;

TEST_F(RoleAccessorPins, ASpendingLeavesNoResourceBelowNothing) {
    resetAllResNum(std::vector<std::int64_t>{30, 50, 50, 50, 50});
    // The 100 taken from 30 stops at 0, while the other four lose exactly what is asked.
    reduceAllResNum(std::vector<std::int64_t>{100, 10, 20, 30, 40});
    EXPECT_EQ(std::vector<std::int64_t>({Role.Gold, Role.Iron, Role.Wood, Role.Stone, Role.Food}),
              std::vector<std::int64_t>({0, 40, 30, 20, 10}));
    // A list of three sets the first three stocks and leaves the last two at 20 and 10.
    resetAllResNum(std::vector<std::int64_t>{1, 2, 3});
    EXPECT_EQ(std::vector<std::int64_t>({Role.Gold, Role.Iron, Role.Wood, Role.Stone, Role.Food}),
              std::vector<std::int64_t>({1, 2, 3, 20, 10}));
}

// Regeneration counts from the first use at full stamina: only a use at exactly the cap stamps the time.
TEST_F(RoleAccessorPins, OnlyAUseAtTheCapStampsItsTime) {
    const auto cap = getSettingMod::getEnvCfg<int>("MaxPower");
    // A use from above the cap does not stamp the time either, even when it ends below the cap.
    for (const auto& [before, stamps] : {std::pair{cap, true}, std::pair{cap - 1, false}, std::pair{cap + 3, false}}) {
        Role.CurrentPower = before;
        Role.LastUsePowerTime = "2024-01-01 00:00:00";
        useRolePower(2);
        EXPECT_EQ(Role.CurrentPower, before - 2);
        EXPECT_EQ(Role.LastUsePowerTime, stamps ? common::secToDate(serverClock::now()) : "2024-01-01 00:00:00")
            << before;
    }
    Role.CurrentPower = 1;
    // Unlike the resources, stamina is not held at zero: 1 - 3 leaves -2.
    useRolePower(3);
    EXPECT_EQ(Role.CurrentPower, -2);
}

class TianDaoAccessorPins : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The four needs differ, so a sum shows which rows went into it.
        table("TcTianDaoUpgrade", R"([{"Level": 0, "NeedExp": 100}, {"Level": 1, "NeedExp": 200},
                                      {"Level": 2, "NeedExp": 300}, {"Level": 3, "NeedExp": 400}])");
        table("TcItemNumeric", R"([{"ItemId": 50, "Num": 100}, {"ItemId": 49, "Num": 500}])");
    }
};

TEST_F(TianDaoAccessorPins, TheExperienceStillNeededRunsUpToTheLordsLevel) {
    Role.RoleLevel = 3;
    Role.TianDaoLevel = 1;
    Role.TianDaoExp = 50;
    // The 400 of level 3 is left out, because the path may not rise beyond the lord's level.
    EXPECT_EQ(getExpDifference(), 450);  // 200 + 300 - 50
    // Books are rounded up: 450 / 100 needs 5, and 450 / 500 still needs 1. An item without a row
    // gives an empty result, not 0.
    EXPECT_EQ(getTianDaoUpgradeNeedNum(50), 5);
    EXPECT_EQ(getTianDaoUpgradeNeedNum(49), 1);
    EXPECT_FALSE(getTianDaoUpgradeNeedNum(48));
    // Despite its name, this is true while the path is below the lord's level and false once it
    // has reached it.
    EXPECT_TRUE(tiandaoLimit());

    // 600 is more than the 500 needed, and the difference stops at 0 instead of turning to -100.
    Role.TianDaoExp = 600;
    EXPECT_EQ(getExpDifference(), 0);
    Role.TianDaoExp = 0;
    Role.TianDaoLevel = 3;
    EXPECT_EQ(getExpDifference(), 0);
    EXPECT_FALSE(tiandaoLimit());
}

TEST_F(TianDaoAccessorPins, ARowIsFoundByItsLevelWithinTheTable) {
    EXPECT_FALSE(getTianDaoUpgradeCfg(-1));
    ASSERT_TRUE(getTianDaoUpgradeCfg(0));
    EXPECT_EQ(getTianDaoUpgradeCfg(0)->NeedExp, 100);
    ASSERT_TRUE(getTianDaoUpgradeCfg(3));
    EXPECT_EQ(getTianDaoUpgradeCfg(3)->NeedExp, 400);
    // The rows end at level 3, so a level past them gives an empty result, as a negative one does.
    EXPECT_FALSE(getTianDaoUpgradeCfg(5));
}

// At the lord's level the experience is kept and nothing rises, however much it is.
TEST_F(TianDaoAccessorPins, AtTheLordsLevelExperienceRaisesNothing) {
    const struct {
        int roleLevel;
        int level;
        int gained;
        int wantLevel;
        int wantExp;
    } cases[] = {
        {2, 2, 1000, 2, 1000},
        // Below it, an amount exactly a level's need raises it.
        {5, 0, 100, 1, 0},
    };
    for (const auto& [roleLevel, level, gained, wantLevel, wantExp] : cases) {
        SCOPED_TRACE(testing::Message() << "role level " << roleLevel << ", gained " << gained);
        Role.RoleLevel = roleLevel;
        Role.TianDaoLevel = level;
        Role.TianDaoExp = 0;
        handleTianDaoExp(gained);
        EXPECT_EQ(Role.TianDaoLevel, wantLevel);
        EXPECT_EQ(Role.TianDaoExp, wantExp);
    }
}

}  // namespace
