/*
 * Describes the trials' exchanges with the server: request and reply structs, and the constants
 * that bind them to action numbers. Each struct is followed by a RECORD that lists its own fields,
 * so a field added to one has to be added to the other. The constants at the end fix which request
 * type goes with which reply type.
 */
#pragma once

#include "core/net/action.h"
#include "game/trials/model/trialsRecords.h"

/// The trials' actions on the game server.
namespace trialsActions {

struct SectionRequest {
    int Chapter = 0;
    int Section = 0;
};
RECORD(SectionRequest, Chapter, Section)

struct AttackRequest {
    int Chapter = 0;
    int Section = 0;
    std::string ArmyInfo;  ///< The formation as JSON text.
};
RECORD(AttackRequest, Chapter, Section, ArmyInfo)

struct StarAwardRequest {
    int Chapter = 0;
    int Index = 0;  ///< The award claimed, from 1.
};
RECORD(StarAwardRequest, Chapter, Index)

struct AwardReply : Reply {
    Awards Award;
};
RECORD(AwardReply, Award)

struct Verdict {
    std::string winner;
};
RECORD(Verdict, winner)

struct BattleOutcome {
    TroopMap HurtStat;
    std::map<std::string, TroopMap> dead_stat;  ///< By side; the player's is "B".
    Verdict result;
};
RECORD(BattleOutcome, HurtStat, dead_stat, result)

struct AttackReply : Reply {
    BattleOutcome Result;
    // An absent award can be told apart from an empty one, so test it before reading.
    std::optional<Awards> Award;
    int Star = 0;
    std::string BattleId;
};
RECORD(AttackReply, Result, Award, Star, BattleId)

struct PurchaseReply : Reply {
    // Each of the four values may be absent, so a reader has to test each one before copying it
    // over what it holds.
    std::optional<std::int64_t> GameGold;
    std::optional<int> TrainTimes;
    std::optional<std::string> LastBuyTrainTime;
    std::optional<int> BuyTrainCount;
};
RECORD(PurchaseReply, GameGold, TrainTimes, LastBuyTrainTime, BuyTrainCount)

struct ReportsReply : Reply {
    std::vector<TrialsReport> ReportList;
};
RECORD(ReportsReply, ReportList)

inline constexpr net::Action<AttackRequest, AttackReply> attack{10951};
// Names a section just as an attack does, but sends no formation and gets no battle outcome back.
inline constexpr net::Action<SectionRequest, AwardReply> sweep{10952};
inline constexpr net::Action<net::NoParams, PurchaseReply> buyChallenge{10953};
inline constexpr net::Action<StarAwardRequest, AwardReply> claimStarAward{10954};
inline constexpr net::Action<net::NoParams, ReportsReply> reports{10955};
// Takes no parameters and names no reply type of its own.
inline constexpr net::Action<net::NoParams> clearReports{10956};

}  // namespace trialsActions
