/*
 * Keeps the march roads of the map as children of one layer, and finds, adds, places and removes
 * them there without a second list. initLineMod must run before a road can be added: it stores the
 * layer and the tile-to-screen function that new roads are given. Removing the layer empties both,
 * after which searches find nothing and additions give an empty result.
 */
#include "game/world/screens/map/roadLayer.h"

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/common/map/mapLineMod.h"
#include "game/common/map/marchGeometry.h"

namespace mapLineMod {
namespace {

/// Its children are the roads, in the order of their making.
Group lineLayer;
TileToScreen toScreen;

// Returns a copy of the child list, so that callers can remove roads while they loop over it.
std::vector<Shared<MarchRoadView>> roads() {
    std::vector<Shared<MarchRoadView>> all;
    if (!lineLayer) return all;
    for (const auto& child : lineLayer->children()) all.push_back(child.as<MarchRoadView>());
    return all;
}

}  // namespace

Group initLineMod(std::function<Point(int x, int y)> tileToScreen) {
    // The old layer goes first: its removal callback empties lineLayer and toScreen, and would
    // wipe the new values if it ran after they were set.
    cleanAllMarchRoad();
    toScreen = std::move(tileToScreen);
    lineLayer = display::newGroup();
    lineLayer->onRemove([] {
        lineLayer = {};
        toScreen = {};
    });
    return lineLayer;
}

void cleanAllMarchRoad() {
    // A copy is passed because the removal callback empties lineLayer during the call.
    display::remove(Group(lineLayer));
}

void restAllMarchRoad() {
    for (const auto& road : roads()) road->resetSelf();
}

Shared<MarchRoadView> findRoad(const std::string& id) {
    return findRow(roads(), &MarchRoadView::id, id);
}

bool removeRoadById(const std::string& id) {
    bool wasFound = false;
    for (const auto& road : roads()) {
        if (road->id != id) continue;
        road->removeSelf();
        wasFound = true;
    }
    return wasFound;
}

void removeSelfRoad() {
    for (const auto& road : roads()) {
        if (!road->isOther) road->removeSelf();
    }
}

Shared<MarchRoadView> addRoad(MapTile home, MapTile target, const Row<FightRecord>& march,
                              std::optional<RoadSide> side) {
    if (!lineLayer) return {};
    return display::make<MarchRoadView>(lineLayer, RoadEnds{home, target, toScreen}, march, side);
}

Shared<MarchRoadView> addOwnRoad(MapTile home, const Row<FightRecord>& march) {
    // A march that stands still gets no side, and so a marker without footprints.
    const bool isMoving = marchGeometry::marchDirection(march->Status) != marchGeometry::Direction::none;
    return addRoad(home, {march->TargetX, march->TargetY}, march,
                   isMoving ? std::optional(RoadSide::own) : std::nullopt);
}

Shared<MarchRoadView> addIncomingRoad(const IncomingMarch& march, RoadSide side) {
    removeRoadById(march.Id);
    const auto record = foreignMarch(march.Id, march.Status, march.ST, march.ET);
    return addRoad({march.SX, march.SY}, {march.EX, march.EY}, record, side);
}

Row<FightRecord> foreignMarch(const std::string& id, enums::fightStatus status, const std::string& startTime,
                              const std::string& endTime) {
    // A start text that dateToSec turns into 0 counts as missing.
    const std::string start = common::dateToSec(startTime) == 0 ? serverClock::nowText() : startTime;
    return makeRow<FightRecord>({.Id = id, .Status = status, .StartTime = start, .EndTime = endTime});
}

}  // namespace mapLineMod
