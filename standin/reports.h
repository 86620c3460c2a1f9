#pragma once

#include "core/enums/mail.h"
#include "standin/game.h"

namespace standin {

/// Adds an unread report to `game.hidden["Reports"]` and returns its short form. `fields` are those of an entry, such
/// as `TargetName` and `IsWinner`; an `Extra` among them becomes JSON text.
Value fileReport(Game& game, enums::reportType kind, Value fields);

}  // namespace standin
