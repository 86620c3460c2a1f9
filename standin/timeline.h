#pragma once

#include <optional>
#include <string>

#include "standin/fight.h"
#include "standin/game.h"

// The past of a save up to its first login, drawn once from the save's own seed (`Hidden.Past`: `Seed`, and
// `Opened`, the date the server opened) and from what the save holds: its lord, its alliance, its neighbours and
// their raids. The world channel's lines, the letters of the mailbox, the leader's call and the allies' calls for help
// are all read from it, each at its own time and by a lord who exists; the same seed gives the same past.
//
// A lord's presence agrees with it: nobody was last seen before what he said, wrote or asked, and one who has not been
// seen today has given nothing today. A save without a seed has no past.
namespace standin::timeline {

/// The moment the past runs up to, the save's first login; it stays put as the clock runs on.
Seconds origin(Game& game);

/// Brings the presence of these lords (`IsOnline`, `LastSeen`, `DailyDonate`, `WeeklyDonate`) to the past, to the calls
/// for help made since and to the clock: `LastSeen` in a lord's record counts from the origin.
void present(Game& game, Value& lords);

/// How long a lord of the world (as `present` leaves him) was online between two moments, up to now. A lord plays a
/// session a day, of a length of his own and at the hour of the last one: the one he is in, or the one that he left
/// when he was last seen. A lord whom no member list shows has a presence of his own all the same.
Seconds onlineWithin(Game& game, const Value& lord, Seconds from, Seconds until);

/// The latest raid on the lord's city among `Hidden.Raiders` by a lord of the world: who made it, how long before the
/// origin, and the seed of its battle's draws. The reports of the archive and the leader's call tell of this one; the
/// battle rules decide it, from the seed of the past and not from the game's draws, so that no other number moves.
struct Raid {
    std::string rid;
    Seconds ago = 0;
    std::int64_t battleSeed = 0;
};
std::optional<Raid> latestRaid(Game& game);

/// A fight between two lords of the world that its winner has shared in the world channel: the latest raider (else a
/// neighbour) against a lord of another alliance, each with all that he can field, decided by the battle rules with a
/// seed of the past.
struct SharedFight {
    /// The rows of `Hidden.Neighbours`.
    Value attacker;
    Value defender;
    Seconds ago = 0;
    FightOutcome outcome;
    /// How long before the origin the winner shared it.
    Seconds sharedAgo = 0;
    /// The report's id, which no report of the player's takes.
    int reportId = 0;
};
std::optional<SharedFight> sharedFight(Game& game);

/// A line of the world channel said by this lord at this time: `Id`, `Channel`, `MsgType`, the lord's `Rid`, `Name`,
/// `Image` and `Alliance`, `Content` and `Time`.
Value chatRow(const Value& lord, int id, const Value& content, const std::string& time, int type);

/// The world channel's lines, oldest first, numbered from 1.
Value worldChat(Game& game);
/// The alliance channel's lines, the same way: what its members said as they called for help, the leader's call and
/// a friend's answer. Empty outside an alliance.
Value allianceChat(Game& game);

/// The letters of the mailbox, newest first, each with `Time` the moment of its last word.
Value letters(Game& game);

/// What the alliance's leader has called the members to tonight; the hall's notice and the alliance letter say it.
std::string leadersCall(Game& game);

/// The allies' open calls for help, the newest first: `HelpId`, `RoleGuid`, `Type`, `Extra`, `Count`, `Limit` and
/// `Time`, when it was made.
Value helpCalls(Game& game);

}  // namespace standin::timeline
