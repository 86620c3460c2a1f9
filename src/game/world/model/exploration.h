#pragma once

#include <chrono>
#include <functional>

#include "game/rules/mapTile.h"
#include "game/rules/tableTypes.h"

/// Paying to lift the fog around a tile for a while.
namespace exploration {

inline constexpr std::chrono::seconds revealTime{60};

/// From the own city, rounded down.
int distanceTo(MapTile tile);
/// A distance that the cost table does not cover is priced by its last row.
ResVector costFor(int distance);
/// Whether the player holds each resource of the cost.
bool canAfford(const ResVector& cost);
/// When the server agrees, `onExplored` hears the half-width of the square to reveal, and the cost is paid.
void request(MapTile tile, const ResVector& cost, std::function<void(int halfWidth)> onExplored);

}  // namespace exploration
