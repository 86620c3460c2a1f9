#pragma once

#include <functional>

#include "game/hud/model/completionCheck.h"
#include "game/mail/model/reportRecords.h"
#include "game/rules/marchRecords.h"

/// Other players' marches on the own city or the player's points.
namespace incomingMarches {

/// Asks about the earliest hostile march, or else the earliest reinforcement, once it has arrived. Nothing happens
/// while a question is out.
void settleNext(CompletionCheck& check);

/// The way home of a spy that has arrived: from its target back to where it set out, as long as the way out took.
IncomingMarch spyWayHome(IncomingMarch spy);

/// Files the report of something that has just been done to the player, as unread.
void fileReport(ReportEntry report);

/// Sends an ally's garrison home from the city; `sentBack` runs once the server has agreed.
void sendBack(const Row<IncomingMarch>& garrison, std::function<void()> sentBack);

}  // namespace incomingMarches

namespace logicMod {
/// The hostile march that arrives first. For a member of an alliance, allies and reinforcements are not hostile.
Row<IncomingMarch> getRecentEnemyFight();
}  // namespace logicMod
