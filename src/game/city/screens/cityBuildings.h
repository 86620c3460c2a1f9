#pragma once

#include <map>
#include <vector>

#include "game/city/screens/buildingUtil.h"

namespace homeMapScene {

/// Every building, plot and special object of the home map, kept in step with the records.
class CityBuildings : public display::GroupObject {
public:
    /// It must lie directly in the map's scroll view.
    void build();

    /// Empty where the map has no object.
    MapBuilding find(int position) const;

    /// The building or plot at that position; without one, all.
    void redraw(std::optional<int> position = {});
    void checkSpecialUnlocks();

    void checkHarvests();
    void shakeHarvests();
    /// Every harvest badge plays its harvest.
    void playHarvests();
    void flyAllHarvestIcons();

    void showNames(bool areShown);
    void showBuildMarkers();
    /// Removes the bars and stops the highlights, when the scene hides.
    void rest();

private:
    void addHomeBuilding(int position, int type, bool isUpgradeable, Point point);
    void addClosedArea(int area);
    void addPlot(int position, Point point);
    void addSpecial(int position, Point point);

    void redrawPlot(const MapBuilding& plot);
    void openAreaOf(int position);

    void openHomeBuilding(const MapBuilding& building, std::optional<int> tabId);
    void zoomTo(Point target, double scale);

    std::vector<MapBuilding> buildingGroupTable_;
    std::vector<MapBuilding> resBuildingGroupTable_;
    std::vector<MapBuilding> specialBuildingGroupTable_;
    /// By area.
    std::map<int, Object> decorateGroupTable_;
};

}  // namespace homeMapScene
