#pragma once

#include <functional>

#include "game/rules/mapTile.h"

/// Moving the own city to a chosen tile.
namespace relocation {

/// Up to this distance the nearby-move skill makes a move free.
inline constexpr int nearbyDistance = 5;

enum class Obstacle { none, lockedByEnemy, marchesOut };
enum class Payment { free, item, ingots, lacksIngots };

Obstacle findObstacle();
/// From the own city, rounded up.
int distanceTo(MapTile tile);
bool isNearbyMoveActive();
Payment paymentFor(MapTile tile);

/// When the server agrees, the role and the point cache are changed and `onMoved` runs.
void request(MapTile tile, Payment payment, std::function<void()> onMoved);

}  // namespace relocation
