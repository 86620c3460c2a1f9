#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/shared.h"

namespace dungeonMod {

/// A second base for the dungeon scene: what the model needs of its map. Marks and effects pass over a tile whose
/// stronghold is not drawn.
class DungeonMap {
public:
    virtual ~DungeonMap() = default;

    virtual void updateWorldMap() = 0;
    virtual void moveMap(double vx, double vy) = 0;
    virtual void gotoPos(int x, int y) = 0;
    virtual void removeRoadById(const std::string& id) = 0;
    virtual void showDungeonFinishBox(bool isPassed) = 0;

    /// The tiles of the known points that are neither friendly nor the player's.
    virtual std::vector<std::pair<int, int>> enemyTiles() const = 0;
    /// Nothing for a tile without a known point.
    virtual std::optional<std::int64_t> guardsAt(int x, int y) const = 0;
    virtual void setGuardsAt(int x, int y, std::int64_t number) = 0;

    virtual void setPlayerOnFire(int x, int y, bool on) = 0;
    virtual void setDungeonAllDie(int x, int y, bool on) = 0;
    virtual void createEleSmoke(int x, int y) = 0;
};

/// Empty unless the dungeon scene is the current one; then the functions below do nothing.
Shared<DungeonMap> currentMap();

/// Redraws the march lines.
void updateMapElement();
/// The map drifts at these speeds, in points a frame, and slows down.
void moveDungeonMap(double vx, double vy);
/// Centres the map on the tile.
void moveDungeonMapTo(int x, int y);
void removeDungeonRoad(const std::string& id);
void setPosOnFire(int x, int y, bool on);
void setAllEnemyAllDie();

}  // namespace dungeonMod
