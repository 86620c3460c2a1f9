#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "game/common/map/mapElement.h"
#include "platform/display.h"
#include "ui/widgets/mapGroup.h"

/// One of the few tiles that are really drawn. It stands at the centre of the tile that it shows at present.
class TileGroup : public display::GroupObject {
public:
    MapTile tile;
    TileContent content;
};

struct TileMapOptions {
    Group parent;
    MapTile centre{1, 1};
    /// The tiles along each side; absent for the world's.
    std::optional<int> size;
    /// The frame of the "tile" sheet that lies under everything.
    std::string tileImgPath = "tile1";

    std::function<TileContent(int x, int y)> getPosElementListner;
    std::function<void(const Shared<TileGroup>&)> tileTapListener;
    /// After every step of a drag or glide.
    std::function<void(MapTile centre)> moveUpdateListner;
    /// Another tile has come to the screen's centre; `getCurPos` still gives the one before.
    std::function<void(MapTile centre)> moveOtherPosListner;
    /// A glide has come to rest.
    std::function<void(MapTile centre)> stopMoveListener;
    /// The tile has scrolled out of the pool.
    std::function<void(MapTile gone)> tileMoveListener;
};

/// An isometric map that scrolls with inertia, drawn from a pool of tile groups. It knows nothing of what stands on a
/// tile. This is what the world's map and a dungeon's share; they differ in their pools, bounds and gliding.
class TileMapObject : public display::GroupObject {
public:
    /// Its position is the scroll offset. Whatever scrolls with the tiles goes in here, and the rest into the map.
    Shared<myWidget::MapGroup> scrollGroup;
    /// Of one tile.
    double mapImgW = 0;
    double mapImgH = 0;

    /// Centres the view on the nearest tile of the map, at once, and fills every tile anew.
    virtual void gotoPos(int tileX, int tileY) = 0;
    MapTile getCurPos() const { return centre_; }

    /// Where the tile's centre is on the screen.
    Point calContentPos(int tileX, int tileY) const;
    /// The tiles that the pool shows, row by row.
    std::vector<Shared<TileGroup>> tileGroups() const;
    /// Empty when the tile is not in the pool.
    Shared<TileGroup> findTileGroup(MapTile tile) const;

    /// Tells whether the tile took the element or the fog. What is not taken goes back to its pool.
    bool addMapElement(int tileX, int tileY, const MapElement& element, bool isFog = false);
    /// Takes the tile's element away, and returns the half-widths of the squares that it may have opened.
    std::vector<int> delTileGroupElement(int tileX, int tileY);
    void removeFog(int tileX, int tileY, bool isInstant);

    /// Flashes the tile, and keeps touches away until that is over.
    void tapEffect(const Shared<TileGroup>& group, std::function<void()> onDone, Millis time = 100ms);
    /// Ends the glide and all filling, for good.
    void stop();
    void cleanMap() { removeSelf(); }

protected:
    using Pool = std::deque<std::deque<Shared<TileGroup>>>;

    void setUp(const TileMapOptions& options);
    void buildPool(int rows, int columns);
    void release() override;

    /// The tile's centre, from that of tile (1, 1).
    Point project(MapTile tile) const;
    /// The inverse, with fractions.
    Point unproject(Point place) const;
    MapTile nearestTile(int tileX, int tileY) const;

    /// Puts the group where the tile lies.
    void moveGroup(TileGroup& group, MapTile tile) const;
    /// Reports the group's old tile as gone, and shows the new one on it.
    void recycle(TileGroup& group, MapTile tile);
    /// Everything is released before anything is filled, so that no tile finds its element still standing elsewhere.
    void refillAll();
    void trackCentre();

    /// How far right of the screen's centre the screen's middle row crosses a chain of two edges, given in content
    /// coordinates. Touching one of their ends is no crossing.
    std::optional<double> middleRowCrossing(Point top, Point corner, Point bottom) const;

    /// Scrolls as far towards the offset as the bounds allow.
    virtual void scrollTo(Point offset) = 0;
    /// One frame of the glide.
    virtual void glide() = 0;

    int size_ = 1;
    /// The centre of tile (1, 1) in content coordinates; unknown before the first `gotoPos`.
    std::optional<Point> origin_;
    Pool pool_;
    /// Points a frame.
    Point velocity_;
    /// How far one drag may move the map, and how fast it may fling it.
    Point dragLimit_;
    std::optional<double> speedLimit_;

private:
    void fill(TileGroup& group);
    void handleTouch(const TouchEvent& event);
    void advanceFrame();
    void reportMove();
    Shared<TileGroup> groupUnder(Point onScreen) const;

    TileMapOptions options_;
    MapTile centre_;
    std::optional<Point> dragStartOffset_;
    Millis dragStartTime_{};
    bool isGliding_ = false;
    bool isStopped_ = false;
};
