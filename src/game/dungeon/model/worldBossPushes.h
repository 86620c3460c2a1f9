#pragma once

#include "core/net/push.h"
#include "game/dungeon/model/worldBossActions.h"

/// The handlers of the pushes 13001 to 13006. One that names an unknown boss or march changes nothing for it.
namespace worldBossMod {

/// Life and stage, by boss id.
using BossHealth = std::map<std::string, std::array<std::int64_t, 2>>;

struct HealthPush {
    BossHealth WorldBossHealth;
};
RECORD(HealthPush, WorldBossHealth)

struct ActivityPush {
    std::optional<std::string> ServerTime;
    BossActivities TbBossActivity;
};
RECORD(ActivityPush, ServerTime, TbBossActivity)

struct ChallengePush : BossChallengeOutcome {
    std::string BossId;
    std::optional<std::string> CanAttackBossTime;
};
RECORD_EXTENDS(ChallengePush, BossChallengeOutcome, BossId, CanAttackBossTime)

struct ActivityEndPush {
    std::string ActivityId;
};
RECORD(ActivityEndPush, ActivityId)

struct FightChangePush {
    WireId FightId;
    std::optional<enums::fightStatus> FightStatus;
    std::optional<std::string> StartTime;
    std::optional<std::string> EndTime;
};
RECORD(FightChangePush, FightId, FightStatus, StartTime, EndTime)

void updateWorldBossLife(const BossHealth& health);
/// Kills and appearances are announced before the new activities are stored.
void handleAfterActivityUpdate(const ActivityPush& push, bool isNew = false);
void beChallengedWithPlayer(const ChallengePush& push);
void deleteBossActivity(const std::string& activityId);
void handleBossFightChange(const FightChangePush& push);

inline constexpr net::Push<HealthPush> bossHealth{13001};
inline constexpr net::Push<ActivityPush> bossOpened{13002};
inline constexpr net::Push<ActivityPush> bossChanged{13003};
inline constexpr net::Push<ChallengePush> bossChallenged{13004};
inline constexpr net::Push<ActivityEndPush> bossEnded{13005};
inline constexpr net::Push<FightChangePush> bossFightChanged{13006};

}  // namespace worldBossMod
