#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/activities/model/competeRecords.h"

/// What the competition screens work out from the server's records.
namespace competeRules {

/// The share of the strip that the points fill: one equal segment per step, each filled in proportion between its
/// own threshold and the one before. Never empty, so that a sliver always shows.
double fillRatio(std::int64_t points, const std::vector<std::int64_t>& thresholds);
inline constexpr double sliver = 0.0001;
/// The glow at the fill's end shows above this share.
inline constexpr double glowFrom = 0.15;

/// Whether the calendar lists the hegemony: its entry is a map or a list that holds anything.
bool listsHegemony(const CompeteCalendarReply& calendar);

/// The points that the detail shows and measures: `Point`, or the alliance's when that is absent.
std::int64_t pointsOf(const CompeteDetailReply& detail);
/// Whether step `index` (from 0) is reached: as the server says where it says, else by the points.
bool isStepReached(const CompeteDetailReply& detail, std::size_t index);

/// The line above a card's countdown before its start.
std::string startLine(CompeteKind kind, CompeteSide side);
/// "个人" or "联盟", and "赛事" or "目标".
std::string sideWord(CompeteSide side);
std::string kindWord(CompeteKind kind);
/// The detail's title frame.
std::string titleFrame(CompeteKind kind, CompeteSide side);
/// The frame on a card's title plate.
std::string sideLabelFrame(CompeteSide side);

/// "第4名-10名", or "第1名" for a range of one.
std::string rankRangeText(const std::vector<int>& rankRange);
/// An alliance's name alone, a lord with an alliance as "(AB)XY".
std::string rankedName(const CompeteRankRow& row);

/// A line of the point rules.
struct PointRuleLine {
    int behaviorId = 0;
    std::string text;
    std::int64_t unitPoint = 0;
};
/// For each behaviour that the event counts, the rows of the points table whose attribute it names, in table order.
std::vector<PointRuleLine> pointRuleLines(const std::map<std::string, std::string>& behaviorCfg);
/// Building and upgrading count only the buildings that do not produce.
bool needsBuildingNote(const std::vector<PointRuleLine>& lines);

/// The lists of every rank's awards, kept by activity id for the whole run: asked once however often a detail opens.
const std::vector<RankAwardEntry>* keptRankAwards(const std::string& activityId);
void keepRankAwards(const std::string& activityId, std::vector<RankAwardEntry> awards);

/// The text by which an activity id is kept.
std::string activityKey(const Value& id);

}  // namespace competeRules
