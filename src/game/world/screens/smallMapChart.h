#pragma once

#include <vector>

#include "game/world/model/smallMapData.h"
#include "game/world/screens/map/tileMapUtils2.h"
#include "ui/widgets/labels.h"

namespace smallMapDialog {

inline constexpr Size pictureSize{2 * 1926, 2046};

/// The picture of the whole world with its markers. Its origin is the picture's top left corner.
class Chart : public display::GroupObject {
public:
    /// The player has chosen a tile by tapping this point of the picture.
    display::Callback<void(MapTile tile, Point tapped)> onPick{this};

    void build(const WorldTileMap& worldMap);

    Point pointOf(MapTile tile) const;
    void showAlliance(const smallMapData::AllianceSites& sites);
    void showLayers(bool hasResources, bool hasBands);
    void showManors(bool isShown) { manors_->isVisible = isShown; }

private:
    struct City {
        MapTile tile;
        Point point;
    };

    void addWorld();
    void addFixedMarks();
    void addBands();
    void addBandLabels();
    Group addMarker(MapTile tile, const char* frame, double scale);
    void addBuildings(const smallMapData::AllianceSites& sites);
    void addLord(MapTile tile, const char* frame);
    void makePickable(const Object& marker, MapTile tile);
    void updateOwnCity();
    MapTile tileAt(Point point) const;
    void pick(MapTile tile, Point tapped);

    WorldTileMap worldMap_;
    /// Points of the world map to one of the picture.
    Point shrink_;
    /// The cities that attract a tap: the own one, the leader's, the members'.
    std::vector<City> cities_;
    bool isLeader_ = false;
    Group manors_;
    Group markers_;
    Group bands_;
    Group resources_;
    Object centreMark_;
    Object ownCity_;
    Group bandLabels_;
    std::vector<std::pair<StrokeText, StrokeText>> bandLines_;
};

std::string resourceIconPath(int resourceType);

}  // namespace smallMapDialog
