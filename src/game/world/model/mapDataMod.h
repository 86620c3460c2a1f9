#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/rules/mapPoint.h"
#include "game/world/model/marchRoad.h"

struct AreaData;

/// What the server has reported of the map around the view: its points and other players' marches. The fog is in
/// horizon.h.
namespace mapDataMod {

/// Starts a visit of the world map: an empty cache with the own city, and a new fog model.
void initMapData();
void initDungeonMapData();
/// Empties the points and the roads; with `withFog` also discards the fog model.
void cleanAllData(bool withFog = false);

/// Merges an area. A known point keeps its record, and takes only the status of a mine's row.
void saveMapData(const AreaData& area);

Row<MapPoint> getPoint(int x, int y);
const std::map<MapTile, Row<MapPoint>>& getMapDataList();
/// Replaces whatever is known of the point's tile.
void addDataInCoordinate(MapPoint point);
void removeXYInBackupCoordinate(int x, int y);

/// The own city as it stands now.
MapPoint ownCityPoint();
/// "(tag)name", or the name alone without a tag.
std::string taggedName(const std::string& shortName, const std::string& name);
/// Whether the id is that of the own alliance. A player outside any has no allies.
bool isOwnAlliance(const std::optional<std::string>& allianceId);

/// In the order of their first report.
const std::vector<MarchRoad>& getMarchRoadDataList();
void addDataInBackupMarchRoadData(const MarchRoad& road);
void removeIdInBackupMarchRoadData(const std::string& id);

/// Fetches the area around a tile. If the world map is still open when the reply comes, it is merged, `placePoints`
/// runs, and the roads are drawn.
void askServerData(int x, int y, std::function<void()> placePoints = {}, bool withVisibleSquares = false);

/// Runs `refresh` whenever the server says that the map around the lord has changed, until the logout.
void listenForRefresh(std::function<void()> refresh);
/// Stores a road and draws it.
void addNewDataInOtherRoad(const MarchRoad& road);

}  // namespace mapDataMod
