#pragma once

#include "game/common/battleResults.h"

namespace worldBossUi {

/// The end of a challenge between two armies at a boss, with the power that the player has left.
void showChallengeResult(const BattleResultOptions& options);

}  // namespace worldBossUi
