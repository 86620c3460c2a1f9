/*
 * Fetches the area around a tile, stores the reply and draws the marches in it, and keeps single
 * march roads up to date between fetches. Both paths store the data first and draw afterwards.
 */
#include <algorithm>

#include "core/net/netProtocol.h"
#include "game/common/mapScenes.h"
#include "game/world/model/actions.h"
#include "game/world/model/areaData.h"
#include "game/world/model/mapDataMod.h"
#include "game/world/model/worldMapView.h"
#include "platform/scene.h"

namespace mapDataMod {

void askServerData(int x, int y, std::function<void()> placePoints, bool withVisibleSquares) {
    const worldActions::AreaRequest request{.X = x, .Y = y, .GetVisibleData = withVisibleSquares ? 1 : 0};
    worldActions::fetchArea.exchange(request, [placePoints](const Value& reply) {
        if (const Reply status = readStatus(reply); !status.ok()) return netProtocol::showRefusal(status);
        // The reply comes later, when the player may have left the world map; it is then dropped,
        // neither stored nor drawn.
        if (scenes::currentName() != mapScenes::world) return;
        saveMapData(record::read<AreaData>(reply));
        if (placePoints) placePoints();
        for (const auto& road : getMarchRoadDataList()) worldMapView::drawOthersRoad(road);
    });
}

void addNewDataInOtherRoad(const MarchRoad& road) {
    const auto& roads = getMarchRoadDataList();
    const auto known = std::ranges::find(roads, road.Id, &MarchRoad::Id);
    // Must run before the new data is stored, since the old status is needed for the comparison. A
    // road whose status is unchanged is not removed first.
    if (known != roads.end() && known->Status != road.Status) worldMapView::removeRoad(road.Id);
    addDataInBackupMarchRoadData(road);
    worldMapView::drawOthersRoad(road);
}

void listenForRefresh(std::function<void()> refresh) {
    areaPushes::refresh.listen([refresh](const Value&) { refresh(); });
}

}  // namespace mapDataMod
