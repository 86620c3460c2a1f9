#pragma once

#include "game/common/map/tileMap.h"

/// The tile map of a dungeon.
namespace tileMapUtils {

/// Its pool is a square along the tile axes: a row holds one Y, a column one X.
class DungeonTileMapObject : public TileMapObject {
public:
    /// The bounds of the scroll offset.
    double minlimitX = 0;
    double maxlimitX = 240;
    double minlimitY = 0;
    double maxlimitY = 50;

    void build(const TileMapOptions& options);
    void gotoPos(int tileX, int tileY) override;
    /// Starts a glide at these speeds, in points a frame.
    void moveMap2(double speedX, double speedY) { velocity_ = {speedX, speedY}; }

    /// The top left corner of the tile's box in content coordinates, and the inverse with fractions.
    Point calPos(int tileX, int tileY) const { return firstCorner() + project({tileX, tileY}); }
    Point calCoord(Point corner) const { return unproject(corner - firstCorner()); }

private:
    Point firstCorner() const { return {-minlimitX / 2, 0}; }
    Point halfTile() const { return {mapImgW / 2, mapImgH / 2}; }

    void scrollTo(Point offset) override;
    void glide() override;
    /// Sets the offset as far as the bounds allow.
    void place(Point offset);
    void applyBounds();
    /// Looks at the pool's ends at the coming offset, and moves at most one column and one row over.
    void recyclePool(Point offset);
    void shiftAlongX(Point offset);
    void shiftAlongY(Point offset);

    /// How far the map has moved since the pool was last looked at.
    Point moved_;
};

}  // namespace tileMapUtils

using DungeonTileMap = Shared<tileMapUtils::DungeonTileMapObject>;

namespace tileMapUtils {

DungeonTileMap createMap(const TileMapOptions& options);

}  // namespace tileMapUtils
