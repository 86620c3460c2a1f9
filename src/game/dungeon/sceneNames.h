#pragma once

#include <functional>
#include <vector>

#include "game/common/battleResults.h"
#include "game/common/mapScenes.h"
#include "game/dungeon/model/dungeonRecords.h"
#include "game/dungeon/model/worldBossPushes.h"
#include "game/dungeon/model/worldBossRecords.h"
#include "platform/display.h"
#include "platform/scene.h"

/// The nearest world-boss activity: its countdown, a card for each boss with the way there, and the past fights.
namespace worldBossUi {

/// Tells who has challenged the player's army at the boss, and whether it held: the HUD shows it on the push.
void shwoBeChallengedResult(const worldBossMod::ChallengePush& push);

}  // namespace worldBossUi

namespace worldBossActivityDialog {
Group create();
}

/// What a boss pays: for the final blow, and by the damage ranks of players and of alliances.
namespace worldBossAwardDilaog {
Group create(const std::vector<AwardTriple>& finalAttack, const std::vector<BossRankAward>& roles,
             const std::vector<BossRankAward>& alliances);
}

namespace worldBossUi {

/// A boss's figure for the world map. `takeAway` removes it from its building, once the boss has been killed.
Group createMapWorldBoss(const Row<WorldBoss>& boss, std::function<void()> takeAway);

}  // namespace worldBossUi

namespace worldBossUi {

/// The end of a challenge between two armies at a boss, with the power that the player has left.
void showChallengeResult(const BattleResultOptions& options);

}  // namespace worldBossUi

namespace dungeonScenes {

/// The map of an open instance, from the reply that opened or entered it.
inline constexpr scenes::Door<DungeonReply> dungeon{mapScenes::dungeon};
/// The battle and spy reports of the open instance.
inline constexpr scenes::Door<> reports{"scene.dungeon.report.dungeonReportScene"};
/// The fight with the world boss whose data `worldBossMod::enterBossFightScene` has fetched.
inline constexpr scenes::Door<> worldBoss{"scene.worldMap.worldBossScene"};

}  // namespace dungeonScenes
