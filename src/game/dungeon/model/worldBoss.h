#pragma once

#include <cstddef>

#include "game/dungeon/model/worldBossRecords.h"
#include "game/mail/model/reportRecords.h"
#include "game/rules/marchRecords.h"

/// The changes of the boss records that both replies and pushes make.
namespace models::worldBoss {

/// Of the last panel that was opened.
BossFightData& fightData();

/// The player's march whose target is the boss's tile.
Row<FightRecord> marchAt(const Row<WorldBoss>& boss);

void setBossLife(const std::string& bossId, std::int64_t hp, int stage);

/// A ranking is read whole, since it may come in any order, and shows as many places as an answer keeps of any other
/// list: a server may send any number of them.
inline constexpr std::size_t shownPlaces = 2000;

/// Puts a ranking in the order of rank and keeps its first `shownPlaces`.
void sortByRank(std::vector<BossRank>& ranking);
/// Dispatches the rankings that have come, in the order of rank.
void announceRankings(BossRankings rankings);

void insertChallengeReport(const std::optional<ReportEntry>& shortReport, bool isAttacker);

}  // namespace models::worldBoss
