#pragma once

#include "core/enums/mail.h"
#include "standin/game.h"
#include "standin/troops.h"

namespace standin {

/// Adds an unread report to `game.hidden["Reports"]` and returns its short form. `fields` are those of an entry, such
/// as `TargetName` and `IsWinner`; an `Extra` among them becomes JSON text. The entry keeps `detail`, when given, for
/// the detail request of its kind.
Value fileReport(Game& game, enums::reportType kind, Value fields, Value detail = {});

/// Sets `UnreadReportNum`, which the login sends, to the number of the player's reports that are not yet opened.
void countUnreadReports(Game& game);

/// Who fought whom where, as a battle report's detail names them: the attacker's and the defender's city points (as
/// `lordOf` gives them) and the point fought over.
Value fightSides(Game& game, const Value& attacker, const Value& defender, const Value& place);

/// The 霸道 experience that the player's side earned in a fight filed as `shortReport`, as its detail tells it: the
/// winner's or the loser's, and whether the path was at its cap.
void creditFight(Game& game, const Value& shortReport, bool playerAttacked, bool playerWon, const PathGain& gain);

/// What the chat shows of a report of the player's that is shared: its kind and id, and whom it was fought with, as
/// the player saw it (`RivalName`, `RivalAlliance`, `Attack`; `MName`, `MLv`; `CurseRoleName`, `TargetName`,
/// `IsCurser`). Refused when the player has no such report.
Value sharedSummary(Game& game, const Value& reportId);

/// A tally of troops lost, as the detail's `ADeadStat` and `DDeadStat` carry it: JSON text of the types that lost any.
std::string deadStat(const Value& losses);

}  // namespace standin
