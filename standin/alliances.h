#pragma once

#include "standin/game.h"

namespace standin {

/// Every alliance of the world, strongest first, each with its `Rank`, and with `MemberCount`, `FightPower` and
/// `LeaderName` counted from its members, the player among them.
Value worldAlliances(Game& game);
/// The alliances that no save names, made up from a fixed seed: AllianceId, Name, ShortName, FlagId, Stage, Level
/// and OutNotice, each name and short name used once.
const Value& madeUpAlliances();

}  // namespace standin
