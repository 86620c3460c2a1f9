#pragma once

#include "game/common/map/tileMap.h"

/// The tile map of the world.
namespace tileMapUtils2 {

/// Its pool is ten rows of eight groups in a zigzag, which cover the screen and move over by whole rows and columns.
class WorldTileMapObject : public TileMapObject {
public:
    /// The width and the height within which the view's centre can move, negated.
    double minlimitX = 0;
    double minlimitY = 0;

    void build(const TileMapOptions& options);
    void gotoPos(int tileX, int tileY) override;

    /// The tile's centre, from that of tile (1, 1), and the inverse with fractions.
    Point calPos(int tileX, int tileY) const { return project({tileX, tileY}); }
    Point calCoord(Point place) const { return unproject(place); }

private:
    void scrollTo(Point offset) override;
    void glide() override;
    Point clamped(Point offset) const;
    void recycleColumns(double offsetX);
    void recycleRows(double offsetY);
};

}  // namespace tileMapUtils2

using WorldTileMap = Shared<tileMapUtils2::WorldTileMapObject>;

namespace tileMapUtils2 {

/// It shows nothing but bare ground before the first `gotoPos`.
WorldTileMap createMap(const TileMapOptions& options);

}  // namespace tileMapUtils2
