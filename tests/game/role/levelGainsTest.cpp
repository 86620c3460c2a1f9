#include "game/role/model/fightPowerMod.h"
#include "game/role/model/levelMod.h"
#include "game/rules/buildingRecords.h"
#include "tests/support/modelTest.h"

namespace {

using namespace runtime::data;
using LevelGains = ModelTest;

// A finished upgrade holds back the power that its level adds over the level below, the whole of it at level 1, and
// the holds of several upgrades add up; a refused reply holds nothing.
TEST_F(LevelGains, AFinishedUpgradeHoldsBackThePowerItsLevelAdds) {
    table("TcBuildingLevel", R"({"1": [{"Exp": 10, "FightPower": 100}, {"Exp": 20, "FightPower": 250}]})");
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 2}])");
    fightPowerMod::init();
    const auto total = fightPowerMod::getTotalFightPower();
    const auto position = fromJson<::Value>(R"({"Position": 105})");

    levelMod::noteUpgradeEnded(fromJson<::Value>(R"({"Stat": 1, "NowLevel": 2})"), position);
    EXPECT_EQ(fightPowerMod::getCurrentFightPower(), total);
    levelMod::noteUpgradeEnded(fromJson<::Value>(R"({"Stat": 0, "NowLevel": 2})"), position);
    EXPECT_EQ(fightPowerMod::getCurrentFightPower(), total - 150);
    levelMod::noteUpgradeEnded(fromJson<::Value>(R"({"Stat": 0, "NowLevel": 1})"), position);
    EXPECT_EQ(fightPowerMod::getCurrentFightPower(), total - 250);
    fightPowerMod::setReudceFightPower();
}

}  // namespace
