#include "game/world/model/worldMapLogicMod.h"

#include <algorithm>

#include "base/value.h"
#include "core/enums/world.h"
#include "core/net/push.h"
#include "game/alliance/model/friendDefendMod.h"
#include "game/role/model/roleOnMap.h"
#include "game/rules/marchRecords.h"
#include "game/shop/model/itemUse.h"
#include "game/world/model/areaData.h"
#include "game/world/model/horizon.h"
#include "game/world/model/mapDataMod.h"
#include "game/world/model/worldMapView.h"

namespace worldMapLogicMod {
namespace {

/// A dungeon's map uses the same element and line modules, and must not be touched by news of the world.
bool isShown() {
    return worldMapView::isShown();
}

}  // namespace

void updateMapElement() {
    if (isShown()) worldMapView::updateRoads();
}

std::optional<int> typedCoordinate(std::string_view typed, int largest) {
    const Value number(typed);
    if (!number.toNumber()) return std::nullopt;
    return std::clamp(number.asInt(), 0, largest);
}

void gotoPosition(int x, int y, bool animate) {
    worldMapView::gotoPos(x, y, animate);
}

void removePoint(int x, int y) {
    if (isShown()) worldMapView::removeElement(x, y);
}

void removePointData(int x, int y) {
    if (isShown()) mapDataMod::removeXYInBackupCoordinate(x, y);
}

void setWatchTowerBuildingStatus(int x, int y, int status) {
    if (isShown()) worldMapView::setWatchTowerStatus(x, y, status);
}

void addNewPointData(const AreaData& points) {
    if (isShown()) mapDataMod::saveMapData(points);
}

void addMapElement(int x, int y, bool showEffect) {
    worldMapView::addElement(x, y, showEffect);
}

void addNewOtherMarchData(const MarchRoad& road) {
    if (isShown()) mapDataMod::addNewDataInOtherRoad(road);
}

void addNewOtherMarchData(const IncomingMarch& march) {
    auto road = record::read<MarchRoad>(record::write(march));
    road.AllnId = march.AllianceId;
    addNewOtherMarchData(road);
}

void setPosOnFire(int x, int y, bool on) {
    if (isShown()) worldMapView::setOnFire(x, y, on);
}

void setPosOnSmoke(int x, int y) {
    if (isShown()) worldMapView::setOnSmoke(x, y);
}

void setPlayerShield(int x, int y, bool on) {
    if (isShown()) worldMapView::setShield(x, y, on);
}

void setPlayerBattle(int x, int y, bool on) {
    if (isShown()) worldMapView::setPlayerInBattle(x, y, on);
}

void setMonsterBattle(int x, int y, bool on) {
    if (isShown()) worldMapView::setMonsterInBattle(x, y, on);
}

void setElementLifePercent(int x, int y, double fraction) {
    if (isShown()) worldMapView::setLifePercent(x, y, fraction);
}

void setResPosOccupy(int x, int y, Occupier occupier) {
    if (isShown()) worldMapView::setOccupier(x, y, mapDataMod::judgeHorizon(x, y) ? occupier : Occupier::hidden);
}

void openHorizon(int x, int y, int halfWidth, bool live) {
    if (!live) return mapDataMod::addWorldHorizonData(x, y, halfWidth);
    worldMapView::openHorizon(x, y, halfWidth);
}

void closeHorizon(int x, int y, int halfWidth, bool live) {
    if (!live) return mapDataMod::removeWorldHorizonData(x, y, halfWidth);
    worldMapView::closeHorizon(x, y, halfWidth);
}

}  // namespace worldMapLogicMod

namespace {

void onCityAppeared(const areaRows::Player& city) {
    worldMapLogicMod::addNewPointData({.PlayerData = {city}});
    worldMapLogicMod::addMapElement(city.X, city.Y);
}

const net::Heard heard{[] {
    areaPushes::pointRemoved.listen([](const auto& tile) { worldMapLogicMod::removePoint(tile.X, tile.Y); });
    areaPushes::cityAppeared.listen(onCityAppeared);
}};

// What the items of the bag do to the city on the map: the shield of peace, and the move to another place, which
// opens the player's sight there and closes it where the city stood.
const hookWiring::Answer answer{[] {
    goodsMod::raiseCityShield = [](int x, int y) { worldMapLogicMod::setPlayerShield(x, y, true); };
    goodsMod::moveCitySight = [](int fromX, int fromY, int x, int y) {
        worldMapLogicMod::openHorizon(x, y, enums::horizonRangeType::PLAYER);
        worldMapLogicMod::closeHorizon(fromX, fromY, enums::horizonRangeType::PLAYER);
    };
    goodsMod::lookAtMovedCity = [](int x, int y) { worldMapLogicMod::gotoPosition(x, y); };
}};

// What the role's skills and changes do to the map: a move of the city, a gathering march turned home, a new name.
const hookWiring::Answer roleAnswer{[] {
    roleOnMap::moveCity = [](int fromX, int fromY, int x, int y) {
        worldMapLogicMod::removePoint(fromX, fromY);
        worldMapLogicMod::openHorizon(x, y, enums::horizonRangeType::PLAYER);
        worldMapLogicMod::closeHorizon(fromX, fromY, enums::horizonRangeType::PLAYER);
    };
    roleOnMap::leaveGathering = [](int x, int y) {
        worldMapLogicMod::closeHorizon(x, y, enums::horizonRangeType::COLLECTARMY, true);
        worldMapLogicMod::setResPosOccupy(x, y, worldMapLogicMod::Occupier::nobody);
    };
    roleOnMap::redraw = [] { worldMapLogicMod::updateMapElement(); };
}};

// The allied garrisons that leave the city as the player quits the alliance march home on the map.
const hookWiring::Answer garrisonsAnswer{[] {
    friendDefendMod::showMarchHome = [](const IncomingMarch& march) { worldMapLogicMod::addNewOtherMarchData(march); };
}};

}  // namespace
