#include "core/common/dates.h"
#include "game/dungeon/model/worldBoss.h"
#include "game/dungeon/model/worldBossFight.h"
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

// Without its setting another player may be challenged again a minute after the last challenge; with none yet, the
// last one counts as time 0.
TEST_F(WorldBossSettingDefaults, AChallengeCoolsDownForAMinuteByDefault) {
    withoutEnvironmentSettings({"WorldBossChallengeRoleInterval"});
    auto& fight = models::worldBoss::fightData();
    fight.LastChallengeRoleTime.clear();
    EXPECT_EQ(worldBossMod::challengeReadyAt(), 60);
    fight.LastChallengeRoleTime = "2024-05-15 10:00:00";
    EXPECT_EQ(worldBossMod::challengeReadyAt(), common::dateToSec("2024-05-15 10:01:00"));
}

}  // namespace
