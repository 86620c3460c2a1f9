#pragma once

#include <string>

#include "standin/actions.h"

// What the hegemony's and the expedition's state and their answers to the player share.
namespace contestWar {

using namespace standin;

inline constexpr int manorCount = 25;
inline constexpr int centralManor = 25;
inline constexpr Seconds defaultWait = 300;
inline constexpr Seconds contestLength = 1800;
inline constexpr Seconds closingGrace = 2;
inline constexpr Seconds rivalRound = 20;
inline constexpr Seconds scoreRound = 10;
inline constexpr Seconds guardStay = 600;
inline constexpr int pageSize = 10;
inline constexpr int raidToken = 11;

struct Kind {
    const char* key;
    const char* table;
    int firstPush;
    const char* activityId;
    /// As the letters of its awards name it.
    const char* title;
};

extern const Kind hegemony;
extern const Kind expedition;

/// The server of the player and of the hegemony, and the other server of the expedition.
inline constexpr int thisServer = 1;
inline constexpr int expeditionServer = 7;

/// The lords who hold and take manors beside the player: {Owner, NickName, ShortName, AllianceId, ServerId, HeadId}.
/// The hegemony is fought among the lords of this server; the expedition also by those of the other server.
Value rivals(Game& game, const Kind& kind);
/// The contest's standings of lords (`Rid`, `Server`, `NickName`, `MasterId`, alliance names, `Score`) or of
/// alliances (`AllianceName`, `AllianceShortName`, `AllianceLeader`, `AllianceFlagId`, `Score`), first first.
Value standings(Game& game, const Kind& kind, bool ofAlliances);

/// The troops of a line-up, sent as a table or as its JSON text.
std::int64_t troopTotal(const Value& lineUp);
Value& contest(Game& game, const Kind& kind);
inline constexpr int upcoming = 6;
inline constexpr int running = 3;
inline constexpr int ended = 5;

/// `upcoming` before the start, `running` while it runs, `ended` once it has ended.
int status(Game& game, const Kind& kind);
/// Gives the contest its defaults where it has none yet.
void prepare(Game& game, const Kind& kind);
Value& manorOf(Game& game, const Kind& kind, int id);
/// The fields of a manor that the client sees.
Value publicManor(const Value& manor);
/// Puts a message at the head of the notices.
void notice(Game& game, const Kind& kind, Value message);
/// Pushes under the kind's push of that slot, counted from 1.
void pushSlot(Game& game, const Kind& kind, int slot, Value body);
std::string ownName(Game& game);
/// The contest as its first reply describes it.
Value contestState(Game& game, const Kind& kind);
/// Refuses unless the contest runs and the player has affirmed a line-up.
void requireRunning(Game& game, const Kind& kind);
/// Gives up the manor the player holds, if any.
void leave(Game& game, const Kind& kind);

/// The contest's rank awards of players or of alliances: tiers {RankRange: [first] or [first, last], Award: award
/// triples}.
Value rankAwards(bool ofAlliances);
/// The award of a place in that table; empty for a place that it does not reach.
Value awardOf(bool ofAlliances, int place);

/// The places of the player, for having taken part, and of the player's alliance, in the hegemony, as the standings
/// give them and the end keeps them; 0 where there is none. Only a player who took part has the awards of either.
struct Standing {
    int role = 0;
    int alliance = 0;
};
Standing standingOf(Game& game, const Kind& kind);

}  // namespace contestWar
