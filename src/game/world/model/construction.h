#pragma once

#include <optional>

#include "game/rules/mapTile.h"
#include "game/rules/tableTypes.h"

/// The terms on which a watch tower or the alliance's headquarters is put on an open tile.
namespace construction {

/// From the own city.
double distanceTo(MapTile tile);

int towerRange();
ResVector towerCost(MapTile tile);
std::int64_t towerSeconds(MapTile tile);

/// The ingots for the next move, which also price the first build.
int headquartersCost();
/// Whether the player holds the ingots of `headquartersCost`.
bool canPayHeadquarters();
/// When the headquarters may move again, on the server's clock; nothing before its first move.
std::optional<std::int64_t> headquartersCooldownEnd();
/// Both tell a player who has left the alliance so, and send nothing.
void buildHeadquarters(MapTile tile);
void moveHeadquarters(MapTile tile);

}  // namespace construction
