#pragma once

#include "game/dungeon/model/worldBossPushes.h"

namespace worldBossUi {

/// Tells who has challenged the player's army at the boss, and whether it held.
void shwoBeChallengedResult(const worldBossMod::ChallengePush& push);

}  // namespace worldBossUi
