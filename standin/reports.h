#pragma once

#include "core/enums/mail.h"
#include "standin/game.h"

namespace standin {

/// Adds an unread report to `game.hidden["Reports"]` and returns its short form. `fields` are those of an entry, such
/// as `TargetName` and `IsWinner`; an `Extra` among them becomes JSON text. The entry keeps `detail`, when given, for
/// the detail request of its kind.
Value fileReport(Game& game, enums::reportType kind, Value fields, Value detail = {});

/// A tally of troops lost, as the detail's `ADeadStat` and `DDeadStat` carry it: JSON text of the types that lost any.
std::string deadStat(const Value& losses);

}  // namespace standin
