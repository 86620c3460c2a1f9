#include "game/dungeon/model/worldBossMod.h"
#include "tests/support/environmentSettings.h"
#include "tests/support/modelTest.h"

namespace {

using WorldBossSettingDefaults = ModelTest;

// Without its setting a skill strike on the boss costs 200 ingots.
TEST_F(WorldBossSettingDefaults, ASkillStrikeCostsTwoHundredIngotsByDefault) {
    withoutEnvironmentSettings({"WorldBossSkillAttackNeedGold"});
    const Price strike = worldBossMod::skillStrikePrice();
    EXPECT_EQ(strike.currency, enums::goodsType::GAME_GOLD);
    EXPECT_EQ(strike.amount, 200);
}

}  // namespace
