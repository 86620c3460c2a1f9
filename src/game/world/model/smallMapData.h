#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "game/rules/mapTile.h"

/// What the overview of the world shows.
namespace smallMapData {

/// A city or a resource field that never moves.
struct FixedMark {
    int imgId = 0;
    MapTile tile;
};

std::vector<FixedMark> cities();
std::vector<FixedMark> resourceFields();

struct Site {
    int X = 0;
    int Y = 0;
    int Type = 0;    ///< Of a building of the own alliance.
    std::string SN;  ///< The short name of a headquarters' alliance.

    MapTile tile() const { return {X, Y}; }
};
RECORD(Site, X, Y, Type, SN)

struct AllianceSites {
    std::optional<Site> LeaderPos;
    /// This list and `AllAllianceOffice` are sorted by `Y`.
    std::vector<Site> FriendPosData;
    std::vector<Site> BuildingPosData;
    std::vector<Site> AllAllianceOffice;
    std::vector<Site> WatchTower;
    /// Two level ranges for each resource band, from the outermost inwards.
    std::vector<std::vector<std::string>> DistributionText;
};
RECORD(AllianceSites, LeaderPos, FriendPosData, BuildingPosData, AllAllianceOffice, WatchTower, DistributionText)

/// Answers at once when this role, in this alliance, was told within the last minute; otherwise asks the server.
void fetchAllianceSites(std::function<void(const AllianceSites&)> onKnown);

}  // namespace smallMapData
