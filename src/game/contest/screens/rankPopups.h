#pragma once

#include "game/contest/model/contestReplies.h"
#include "platform/display.h"

/// The popups that both rank panels open; a tap anywhere closes each.
namespace rankPopups {

/// "(short)name" for a player, "(short)alliance" for an alliance.
std::string rankedName(const ContestStanding& row);

/// Award triples three to a row, each with its name under it; returns the height used.
double awardGrid(const Group& parent, const std::vector<AwardTriple>& awards, Point topCentre, int nameColor = 10,
                 double iconSize = 110);

/// "第4名", or "第4名-10名".
std::string tierLabel(const std::vector<int>& rankRange);

void showRankAwards(const std::string& title, const std::vector<ContestAwardTier>& tiers);
void showContributions(const std::vector<ContestStanding>& rows);
void showDetailedRanking(const std::string& title, const std::vector<ContestStanding>& rows);
/// A popup over a dark layer, whose content scrolls when long.
Group popupOf(const std::string& title, double contentHeight, const std::function<void(const Group&)>& fill);

/// The medal of ranks 1 to 3, the number beyond.
void rankMark(const Group& parent, int rank, Point place, const std::string& medal = "rank_");

}  // namespace rankPopups
