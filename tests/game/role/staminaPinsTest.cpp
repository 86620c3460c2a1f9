#include "game/role/model/buffMod.h"
#include "game/role/model/stamina.h"
#include "tests/support/modelTest.h"

namespace {

class StaminaPins : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        table("ConfigEnvSet", R"({"PowerAddTime": 100, "MaxPower": 20})");
        table("TcRoleBuff", R"([{"BuffType": 39, "EffectProp": "PowerAddSpeed", "AddValueType": 2},
                                {"BuffType": 41, "EffectProp": "CanBuyPowerNum", "AddValueType": 1}])");
    }
};

// The regeneration buff shortens the seconds per point, rounded up, and a cycle lasts a second more than that.
TEST_F(StaminaPins, TheBuffShortensThePeriodAndACycleIsASecondLonger) {
    runtime::tBuffCache["PowerAddSpeed"].AddValue.percent = 25;
    role.CurrentPower = 10;
    role.LastUsePowerTime = in(-5);
    stamina::Regeneration fromFive;
    EXPECT_EQ(fromFive.tick(), 74);  // 100 / 1.25 = 80, less the 5 run, less this second

    role.LastUsePowerTime = in(-81);  // a whole cycle of 81 seconds
    stamina::Regeneration fromACycle;
    EXPECT_EQ(fromACycle.tick(), 79);
    EXPECT_EQ(role.CurrentPower, 10);

    runtime::tBuffCache["PowerAddSpeed"].AddValue.percent = 30;  // 76.9 rounded up
    role.LastUsePowerTime = in(0);
    stamina::Regeneration unevenly;
    EXPECT_EQ(unevenly.tick(), 76);
}

// The purchases of a day are the privilege's fixed amount, and each costs five ingots more than the one before.
TEST_F(StaminaPins, EachPurchaseOfTheDayCostsFiveMoreUpToThePrivilege) {
    runtime::tBuffCache["CanBuyPowerNum"].AddValue.fixed = 4;
    role.LastBuyPowerTime = in(-60);
    const std::optional<std::int64_t> prices[] = {5, 10, 15, 20, std::nullopt};
    for (int bought = 0; bought < 5; ++bought) {
        role.BuyPowerCount = bought;
        EXPECT_EQ(stamina::nextPurchasePrice(), prices[bought]) << bought;
    }
}

}  // namespace
