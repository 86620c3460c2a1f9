#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/net/reply.h"
#include "game/rules/tableTypes.h"

/// The side of a competition.
enum class CompeteSide { personal = 0, alliance = 1, hegemony = 2 };

/// A card's kind: a ranked competition of `ActivityData`, or a points target of `TargetActivityData`.
enum class CompeteKind { competition = 1, target = 2 };

/// An event of the competition calendar. The detail reads the same record.
struct CompeteRecord {
    Value Id;  ///< A number or a text, sent back as it came.
    std::string Name;
    int ImageId = 0;
    CompeteSide IsAllianceActivity{};
    std::string StartTime;
    std::string EndTime;
    std::string Desc;
};
RECORD(CompeteRecord, Id, Name, ImageId, IsAllianceActivity, StartTime, EndTime, Desc)

struct CompeteCalendarReply : Reply {
    std::vector<CompeteRecord> ActivityData;
    std::vector<CompeteRecord> TargetActivityData;
    Value LongMenActivity;  ///< The hegemony's entry: only whether it holds anything is read.
};
RECORD(CompeteCalendarReply, ActivityData, TargetActivityData, LongMenActivity)

/// The player's or the alliance's standing in one event, and its steps.
struct CompeteDetailReply : Reply {
    std::optional<std::int64_t> Point;
    std::int64_t AlliancePoint = 0;
    std::int64_t MyPoint = 0;
    std::int64_t Rank = 0;
    int IsTargetActivity = 0;  ///< 0: the event is ranked.
    std::map<std::string, std::string> BehaviorCfg;
    std::vector<std::int64_t> PointList;
    std::vector<std::vector<AwardTriple>> AwardList;
    std::vector<int> IsAwardOpen;
    std::vector<AwardTriple> RankAward;
};
RECORD(CompeteDetailReply, Point, AlliancePoint, MyPoint, Rank, IsTargetActivity, BehaviorCfg, PointList, AwardList,
       IsAwardOpen, RankAward)

struct CompeteRankRow {
    std::string Name;
    std::int64_t Point = 0;
    std::optional<std::string> AllianceName;
    std::optional<std::string> ShortName;
};
RECORD(CompeteRankRow, Name, Point, AllianceName, ShortName)

/// A ranking, or the members' ranking; the place is the position, from 1.
struct CompeteRankReply : Reply {
    std::vector<CompeteRankRow> RankData;
};
RECORD(CompeteRankReply, RankData)

struct RankAwardEntry {
    std::vector<int> RankRange;  ///< The first rank, and the last when it differs.
    std::vector<AwardTriple> Award;
};
RECORD(RankAwardEntry, RankRange, Award)

struct RankAwardsReply : Reply {
    std::vector<RankAwardEntry> RankAwardList;
};
RECORD(RankAwardsReply, RankAwardList)

struct HistoryRankRow {
    std::string Name;
    std::int64_t Point = 0;
};
RECORD(HistoryRankRow, Name, Point)

struct HistoryEntry {
    std::string Name;
    std::string Date;  ///< Shown as it comes.
    std::vector<HistoryRankRow> RankList;
};
RECORD(HistoryEntry, Name, Date, RankList)

struct HistoryReply : Reply {
    std::vector<HistoryEntry> HistoryRankList;
};
RECORD(HistoryReply, HistoryRankList)
