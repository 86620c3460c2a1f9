#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/activities/model/competeRecords.h"
#include "platform/display.h"

/// What the competition detail opens over itself. Each shows what it is handed and asks nothing; a tap anywhere
/// closes the list popups.
namespace competePopups {

/// The awards three to a row, each with its name under it, from `top` down. Framed, a box stands behind them.
Group awardGrid(const Group& parent, const std::vector<AwardTriple>& awards, Point top, bool isFramed);
/// The height of a framed grid of that many awards.
double framedGridHeight(std::size_t awards);

/// The ranking of an event, under its name.
Group showRanking(const std::vector<CompeteRankRow>& rows, const std::string& eventName);
/// The ranking of the alliance's members in an alliance competition or target.
Group showMembers(const std::vector<CompeteRankRow>& rows, CompeteKind activityType);
Group showRankAwards(const std::vector<RankAwardEntry>& entries);
Group showPointRules(const std::map<std::string, std::string>& behaviorCfg);
/// The name, count and description of one award.
void showItemDetail(const AwardTriple& award);

}  // namespace competePopups
