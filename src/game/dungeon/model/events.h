/*
 * Declares the events as constants that tie a payload type to a name, so sender and listener share
 * both and a payload of the wrong type does not compile. The two events without a type argument
 * only say that something has changed.
 */
#pragma once

#include "core/event/eventManager.h"
#include "game/dungeon/model/worldBossRecords.h"

/// What the world bosses tell open screens.
namespace events {

using eventManager::Event;

inline constexpr Event<BossFightStatus> worldBossFightStatusChange{"worldBossFightStatusChange"};
inline constexpr Event<BossRoleRanks> worldBossRoleRankChange{"worldBossRoleRankChange"};
inline constexpr Event<BossAllianceRanks> worldBossAllnRankChange{"worldBossAllnRankChange"};
inline constexpr Event<> worldBossFormationChange{"worldBossFormationChange"};
inline constexpr Event<BossLife> worldBossLifeUpate{"worldBossLifeUpate"};
inline constexpr Event<BossAppearance> worldBossAppear{"worldBossAppear"};
inline constexpr Event<BossKilled> worldBossBeKilled{"worldBossBeKilled"};
inline constexpr Event<> worldBossNewAcitvity{"worldBossNewAcitvity"};

}  // namespace events
