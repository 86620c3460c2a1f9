#pragma once

#include <cstddef>

#include "game/dungeon/model/worldBossActions.h"

/// What the player does at the boss whose fight panel is open.
namespace worldBossMod {

/// Closes the panel instead when its boss has gone. `onFailure` runs when the strike is refused or unanswered, so that
/// the panel stops waiting for it.
void fightWihtBoss(actions::worldBoss::AttackType type,
                   netProtocol::Callback<actions::worldBoss::StrikeReply> callback = {},
                   std::function<void()> onFailure = {});
void challengePlayerAtk(const std::string& roleGuid);
/// The server time from which another player may be challenged again: the last challenge's time (none counts as 0) and
/// the interval between two challenges.
std::int64_t challengeReadyAt();

/// The rankings arrive as events.
void askBossRank(const std::string& bossId);
void askBossAtkHistory(netProtocol::Callback<actions::worldBoss::HistoryReply> callback);
void askChallengeReport(std::int64_t reportId, netProtocol::Callback<actions::worldBoss::ChallengeReport> callback);

/// Applies the outcome to the player's march at the boss, and to the guards at home.
void handleAfterChallenge(const BossChallengeOutcome& outcome, const Row<WorldBoss>& boss);

}  // namespace worldBossMod
