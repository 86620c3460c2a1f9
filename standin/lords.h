#pragma once

#include <string_view>

#include "standin/game.h"

// The lords of the world besides the player. The neighbours of the save live round the city and act on the map; the
// crowd, made up once from a fixed seed, fills the alliances and the rank lists from afar. A lord belongs to one
// alliance at most, and every figure that an alliance shows is the sum of its members' records.
//
// A lord has Rid, NickName, MasterId, RoleLevel, HomeLevel, FightPower, KillDiscipleCount, VipLv, VipIsActive,
// AllianceId (empty outside one) and, in an alliance, AuthLv; a member also IsOnline, LastSeen (seconds since the
// last login), DailyDonate, WeeklyDonate and Donate. A neighbour's record in the save may leave out any of these but
// the first five and AllianceId; it is filled in the same way.
namespace standin {

inline constexpr int leaderRank = 1;
inline constexpr int deputyRank = 2;
inline constexpr int memberRank = 5;

/// Every lord but the player, the neighbours first, as they now stand.
Value worldLords(Game& game);
/// Absent when nobody matches.
Value findLord(Game& game, const Value& pattern);
/// The lords of an alliance, the player aside. A player who leads the own alliance has taken the place of its
/// former leader, who reads as a deputy.
Value alliesOf(Game& game, std::string_view allianceId);
/// A lord joins or leaves an alliance (`AllianceId`) or takes another rank in it (`AuthLv`).
void changeLord(Game& game, const Value& rid, const Value& fields);

/// A lord's face is the portrait of a sect whose hero is of the lord's sex, which his given name tells.
bool hasWomansName(std::string_view name);
bool isWomansFace(int masterId);
/// The face of a lord of this name from a draw of 1 to 8: the sect drawn when its hero is of his sex, else one that
/// is; the same draw gives the same face.
int faceFor(std::string_view name, int draw);

/// The name of a rank of `TcAllianceAuth`.
std::string rankName(int rank);

}  // namespace standin
