#pragma once

#include <optional>

#include "game/rules/mapPoint.h"
#include "platform/display.h"

/// What a tap on an element puts onto the map.
struct ElementMenu {
    /// Empty when there is no menu. It has no children yet while the server is being asked.
    Group holder;
    /// What the menu stands over, when that is not the element.
    Object anchor;
};

/// Anything that stands on one tile. It comes from a pool and goes back there; see `ElementPool`.
class MapElementObject : public display::GroupObject {
public:
    bool isUse = false;
    MapTile tile;
    /// Of an element that the server has reported.
    Row<MapPoint> posData;
    /// The half-width of the square that it opens in the fog.
    std::optional<int> horizonRange;
    /// That of the square which a tower opens once it is finished.
    std::optional<int> otherHorizonRange;
    /// Belongs to a fixed layer, and so stays under the fog.
    bool isStatic = false;
    /// Leaves the tile's decoration visible.
    bool isMonster = false;

    /// Where it lives while in use, and while free.
    void setHomes(Group layer, Group holding);
    void setUse();
    void setNouse();

    /// Stands it on the tile with that centre, where it keeps its place among the others of its layer.
    virtual void standAt(Point centre);
    virtual ElementMenu clickListener() { return {}; }
    /// Celebrates its appearance.
    virtual void showEffect() {}

protected:
    /// Drops what must not outlast its use.
    virtual void onFreed() {}
    void release() override;

private:
    Group layer_;
    Group holding_;
};

using MapElement = Shared<MapElementObject>;

/// What one tile shows above its base picture. Any part may be missing.
struct TileContent {
    MapElement element;
    MapElement decorate;
    MapElement terrain;
    MapElement fog;
};
