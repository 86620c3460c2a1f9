#include "game/inn/model/expressMod.h"
#include "tests/support/environmentSettings.h"
#include "tests/support/modelTest.h"

namespace {

using EscortSettingDefaults = ModelTest;

// Settings that the environment table lacks fall back to their own defaults.
TEST_F(EscortSettingDefaults, MissingSettingsTakeTheirDefaults) {
    withoutEnvironmentSettings({"ChargeTimesMax", "MaxLootChargeCarTimes", "AttacBanditsTimes"});
    expressMod::resetExpressData();
    EXPECT_EQ(expressMod::getTodayCanSendNum(), 10);
    EXPECT_EQ(expressMod::getCarRobLimtNum(), 5);
    EXPECT_EQ(expressMod::getRemainBanditNum(), 3);
}

}  // namespace
