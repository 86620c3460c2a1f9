#pragma once

#include "game/contest/model/contestRecords.h"
#include "game/rules/firstOf.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/tableTypes.h"

/// The awards of a place, drawn three to a row.
using PlaceAwards = std::vector<AwardTriple>;

struct ContestAwardTier {
    std::vector<int> RankRange;  ///< The first rank, and the last unless it is the only one.
    PlaceAwards Award;
};
RECORD(ContestAwardTier, RankRange, Award)

struct ContestAwards : Reply {
    std::vector<ContestAwardTier> AwardList;
};
RECORD(ContestAwards, AwardList)

/// A notice of the contest, drawn as a row of the list or the map's banner: its names and its time are read only as
/// far as a row shows them.
struct ContestNotice {
    int EventType = 0;
    ShownDate CreateTime;
    int ManorId = 0;
    ShownName AName;
    /// Absent when the lord has no alliance; present, even empty, it is written in parentheses before his name.
    std::optional<ShownName> AAlliance;
    ShownName DName;
    std::optional<ShownName> DAlliance;
};
RECORD(ContestNotice, EventType, CreateTime, ManorId, AName, AAlliance, DName, DAlliance)

/// A page of notices, each a row.
struct ContestNotices : Reply {
    std::vector<ContestNotice> Message;
    WireId LastId;  ///< Asks for the next page; empty text when there is none.
};
RECORD(ContestNotices, Message, LastId)

/// What happened to the player's own manor.
struct ManorMessageExtra {
    std::int64_t DDeadNum = 0;  ///< The player's troops beaten back.
};
RECORD(ManorMessageExtra, DDeadNum)

struct ManorMessage {
    std::optional<int> EventType;  ///< Absent counts as an expulsion by the guards.
    ShownName AName;
    ShownDate CreateTime;
    std::string BattleId;
    ManorMessageExtra Extra;
};
RECORD(ManorMessage, EventType, AName, CreateTime, BattleId, Extra)

struct ManorMessages : Reply {
    std::vector<ManorMessage> Message;
    WireId LastId;
};
RECORD(ManorMessages, Message, LastId)

struct ContestVerdict {
    std::string winner;  ///< "A" the defender, "B" the attacker.
};
RECORD(ContestVerdict, winner)

struct ContestBattle {
    ContestVerdict result;
    std::map<std::string, TroopMap> dead_stat;  ///< Both by side.
    std::map<std::string, TroopMap> live_stat;
    std::optional<std::int64_t> GainScore;
};
RECORD(ContestBattle, result, dead_stat, live_stat, GainScore)

struct ContestAttackReply : Reply {
    int Status = 0;                       ///< 1 the target is taken, 2 nothing has changed.
    std::optional<ContestBattle> Result;  ///< Absent when nobody defended.
    std::optional<std::string> NextAttackTime;
    std::optional<std::string> NextRaidTime;
    std::optional<std::int64_t> RemainRaidItem;
    std::optional<std::int64_t> RemainGold;
    std::optional<std::int64_t> CurrentScore;
};
RECORD(ContestAttackReply, Status, Result, NextAttackTime, NextRaidTime, RemainRaidItem, RemainGold, CurrentScore)

struct WithdrawalReply : Reply {
    std::optional<std::int64_t> CurrentScore;
    int Result = 0;
};
RECORD(WithdrawalReply, CurrentScore, Result)

struct ManorDetail : Reply, ManorState {
    std::optional<Formation> Disciple;
    FirstOf<int, 4> DiscipleRank;  ///< The garrison's star rank for each of the four troop classes.
    int BeAccuseTimes = 0;         ///< Picks the limit of the accusation value.
    int CurrentAccuse = 0;
};
RECORD_EXTENDS(ManorDetail, ManorState, Disciple, DiscipleRank, BeAccuseTimes, CurrentAccuse)

/// Each part is taken only when the reply carries it.
struct ReinforcementReply : Reply {
    std::optional<ContestTroops> ManorDisciple;
    std::optional<ContestTroops> HomeDisciple;
    std::optional<std::int64_t> RemainNum;  ///< Items left.
};
RECORD(ReinforcementReply, ManorDisciple, HomeDisciple, RemainNum)

/// Each part is taken only when the reply carries it.
struct AccusationReply : Reply {
    std::optional<int> CurrentAccuse;
    std::optional<std::int64_t> RemainNum;  ///< Items left.
};
RECORD(AccusationReply, CurrentAccuse, RemainNum)

struct WorshipReply : Reply {
    Awards AwardList;
};
RECORD(WorshipReply, AwardList)

/// A player or an alliance in a ranking.
struct ContestStanding {
    std::string Rid;
    int Server = 0;
    ShownName NickName;
    std::optional<int> MasterId;
    ShownName AllianceName;
    ShownName AllianceShortName;
    ShownName AllianceLeader;
    std::optional<int> AllianceFlagId;
    std::int64_t Score = 0;
};
RECORD(ContestStanding, Rid, Server, NickName, MasterId, AllianceName, AllianceShortName, AllianceLeader,
       AllianceFlagId, Score)

/// A ranking, best first.
using Leaderboard = std::vector<ContestStanding>;

/// The answer to any question about ranks, of which each brings its own part. The standing is the player's.
struct ContestRankings : Reply, ContestStanding {
    std::optional<int> RoleRank;
    std::optional<std::int64_t> RoleScore;
    std::optional<int> AllianceRank;
    std::optional<std::int64_t> AllianceScore;
    Leaderboard RolesLeaderboard;
    Leaderboard AlliancesLeaderboard;
    Leaderboard ContributionsLeaderboard;
    std::vector<ContestServer> ServerInfo;
    PlaceAwards RoleFirstAward;
    PlaceAwards AllianceFirstAward;
    PlaceAwards ServerFirstAward;
    PlaceAwards MvpAward;
};
RECORD_EXTENDS(ContestRankings, ContestStanding, RoleRank, RoleScore, AllianceRank, AllianceScore, RolesLeaderboard,
               AlliancesLeaderboard, ContributionsLeaderboard, ServerInfo, RoleFirstAward, AllianceFirstAward,
               ServerFirstAward, MvpAward)

struct PastExpedition {
    std::vector<ContestServer> Servers;
    ContestStanding Mvp;
    std::string CreatedAt;
};
RECORD(PastExpedition, Servers, Mvp, CreatedAt)

struct PastExpeditions : Reply {
    std::vector<PastExpedition> Result;  ///< Each battle a row.
};
RECORD(PastExpeditions, Result)
