#include "game/world/model/worldMapLogicMod.h"

#include "game/world/model/areaData.h"
#include "game/world/model/horizon.h"
#include "game/world/model/mapDataMod.h"
#include "game/world/model/marchRecords.h"
#include "game/world/screens/map/mapElementMod.h"
#include "game/world/screens/map/mapLineMod.h"
#include "game/world/screens/map/mapPopup.h"
#include "game/world/screens/worldMapScene.h"

namespace worldMapLogicMod {
namespace {

/// A dungeon's map uses the same element and line modules, and must not be touched by news of the world.
bool isShown() {
    return static_cast<bool>(WorldMapScene::current());
}

}  // namespace

void updateMapElement() {
    if (isShown()) mapLineMod::updateRoad();
}

void gotoPosition(int x, int y, bool animate) {
    if (const auto scene = WorldMapScene::current()) scene->gotoPos(x, y, animate);
}

void removePoint(int x, int y) {
    if (!isShown()) return;
    mapUiMod::closeInfoGroup();
    mapElementMod::deleteElement(x, y);
}

void removePointData(int x, int y) {
    if (isShown()) mapDataMod::removeXYInBackupCoordinate(x, y);
}

void setWatchTowerBuildingStatus(int x, int y, int status) {
    if (isShown()) mapElementMod::setWatchTowerStatus(x, y, status);
}

void addNewPointData(const Value& pointGroups) {
    if (isShown()) mapDataMod::saveMapData(record::read<AreaData>(pointGroups));
}

void addMapElement(int x, int y, bool showEffect) {
    const auto scene = WorldMapScene::current();
    const auto element = scene ? mapElementMod::getServerPosElement(x, y) : nullptr;
    if (!element) return;
    scene->addMapElement(x, y, element);
    if (showEffect && element->isUse) element->showEffect();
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
    if (isShown()) mapElementMod::setPlayerOnFire(x, y, on);
}

void setPosOnSmoke(int x, int y) {
    if (isShown()) mapElementMod::setPlayerOnSmoke(x, y);
}

void setPlayerShield(int x, int y, bool on) {
    if (isShown()) mapElementMod::setPlayerShield(x, y, on);
}

void setPlayerBattle(int x, int y, bool on) {
    if (isShown()) mapElementMod::setPlayerInBattle(x, y, on);
}

void setMonsterBattle(int x, int y, bool on) {
    if (isShown()) mapElementMod::setMonsterInBattle(x, y, on);
}

void setElementLifePercent(int x, int y, double fraction) {
    if (!isShown()) return;
    mapElementMod::setMonsterLifePercent(x, y, fraction);
    mapElementMod::setPlayerLifePercent(x, y, fraction);
}

void setResPosOccupy(int x, int y, Occupier occupier) {
    if (isShown()) mapElementMod::setResPosOccupy(x, y, mapDataMod::judgeHorizon(x, y) ? occupier : Occupier::hidden);
}

void openHorizon(int x, int y, int halfWidth, bool live) {
    if (!live) return mapDataMod::addWorldHorizonData(x, y, halfWidth);
    if (const auto scene = WorldMapScene::current()) scene->openHorizon(x, y, halfWidth);
}

void closeHorizon(int x, int y, int halfWidth, bool live) {
    if (!live) return mapDataMod::removeWorldHorizonData(x, y, halfWidth);
    if (const auto scene = WorldMapScene::current()) scene->closeHorizon(x, y, halfWidth);
}

}  // namespace worldMapLogicMod
