#pragma once

#include <optional>

#include "game/common/map/homeArrow.h"
#include "game/common/map/openMenu.h"
#include "game/common/mapScenes.h"
#include "game/world/screens/map/coordinateSearch.h"
#include "game/world/screens/map/tileMapUtils2.h"
#include "platform/scene.h"
#include "ui/widgets/sceneChange.h"

using mapScenes::WorldMapParams;

/// The shared world. Other features reach it through `worldMapLogicMod`.
class WorldMapScene : public scenes::SceneWith<WorldMapParams>, public gameUiMod::MapScene {
public:
    /// Empty unless the world map is showing.
    static Shared<WorldMapScene> current();

    const WorldTileMap& tileMap() const { return map_; }

    void gotoPos(int tileX, int tileY, bool animate = false);
    /// Fetches the area in view afresh.
    void updateMap();

    /// Files a visible square, and takes the fog off it. With `fetches`, its area is asked for too.
    void openHorizon(int tileX, int tileY, int halfWidth, bool fetches = false);
    void closeHorizon(int tileX, int tileY, int halfWidth);

    /// Both open or close the sight that the element gives.
    void addMapElement(int tileX, int tileY, const MapElement& element);
    void delMapElement(int tileX, int tileY);

private:
    struct Fetch {
        /// Asks for the area further along the way that the view is moving.
        bool looksAhead = false;
        bool skipsRepeat = false;
        /// Also in the fog.
        bool isForced = false;
        bool wantsVisibleSquares = false;
    };

    void create() override;
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void release() override;
    void viewEfffectClean() override;

    void createTileMap();
    void addButtons();

    void fetchArea(MapTile tile, Fetch how);
    void placeFetchedPoints();
    void recentre(MapTile tile, bool wantsVisibleSquares = false);
    void followMap();

    void handleTap(const Shared<TileGroup>& group);
    void actOn(const TileGroup& group);
    void explore(MapTile tile);
    void openBlankMenu(const TileGroup& group);

    WorldTileMap map_;
    Group lineLayer_;
    Shared<mapUiMod::SelfArrowObject> arrow_;
    Shared<mapUiMod::CoordinateBox> coordinateBox_;
    OpenMenu menu_;
};
