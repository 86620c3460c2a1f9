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

// The cool-down holds up to its last second: a challenge a minute ago still cools, one a minute and a second ago
// no longer does.
TEST_F(WorldBossSettingDefaults, AChallengeCoolsUpToItsLastSecond) {
    withoutEnvironmentSettings({"WorldBossChallengeRoleInterval"});
    auto& fight = models::worldBoss::fightData();
    for (const auto& [ago, cools] : {std::pair{59, true}, std::pair{60, true}, std::pair{61, false}}) {
        fight.LastChallengeRoleTime = in(-ago);
        EXPECT_EQ(worldBossMod::isChallengeCooling(), cools) << ago;
    }
}

}  // namespace
