#pragma once

#include <vector>

#include "game/dungeon/model/worldBossRecords.h"
#include "platform/display.h"

/// The nearest world-boss activity: its countdown, a card for each boss with the way there, and the past fights.
namespace worldBossActivityDialog {
Group create();
}

/// What a boss pays: for the final blow, and by the damage ranks of players and of alliances.
namespace worldBossAwardDilaog {
Group create(const std::vector<AwardTriple>& finalAttack, const std::vector<BossRankAward>& roles,
             const std::vector<BossRankAward>& alliances);
}
