/*
 * Pairs names with callbacks that move the world map, send marches and build or destroy towers,
 * and defines a bare dungeon scene for marches and roads. Tiles come from "X" and "Y" through
 * columnOf and rowOf. The dungeon openers use the same map data and line modules that the scene
 * sets up in create.
 */
#include "tools/drive/openers.h"

#include "game/common/map/mapElementMod.h"
#include "game/common/map/mapLineMod.h"
#include "game/common/map/tileMapUtils.h"
#include "game/dungeon/model/dungeonLayout.h"
#include "game/dungeon/model/dungeonMarches.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/model/dungeonPoints.h"
#include "game/world/model/atkFuncMod.h"
#include "game/world/model/mapDataMod.h"
#include "game/world/model/watchTowerMod.h"
#include "game/world/model/worldMapLogicMod.h"
#include "platform/scene.h"

namespace {

int columnOf(const Value& params) {
    return params["X"].asInt();
}

int rowOf(const Value& params) {
    return params["Y"].asInt();
}

// The army of a world march whose parameters have no "Army", and of every dungeon march.
const Formation smallArmy{{.type = 1, .num = 10, .pos = 2}, {.type = 2, .num = 20, .pos = 5}};

const drive::Opener goTo{"worldGoto",
                         [](const Value& params) { worldMapLogicMod::gotoPosition(columnOf(params), rowOf(params)); }};

const drive::Opener march{
    "worldMarch", [](const Value& params) {
        // The point is dereferenced here, so the tile must already be in the map data.
        atkFuncMod::worldMapAtk({.embattle = params.has("Army") ? record::read<Formation>(params["Army"]) : smallArmy,
                                 .isDefend = params["IsDefend"].asInt(),
                                 .positionData = *mapDataMod::getPoint(columnOf(params), rowOf(params))});
    }};

const drive::Opener buildTower{
    "worldBuildTower", [](const Value& params) { watchTowerMod::buildNewWatchTower(columnOf(params), rowOf(params)); }};

const drive::Opener destroyTower{
    "worldDestroyTower",
    [](const Value& params) { watchTowerMod::destroyTower(params["Id"].asText(), columnOf(params), rowOf(params)); }};

/// A dungeon's map without the scene's HUD and menus.
class BareDungeon : public scenes::SceneWith<DungeonReply> {
    // The order matters: the dungeon's runtime and map data are filled from the reply first, then
    // the map is made, then the layers that lie on it, and the roads are updated last, when the
    // line layer is there.
    void create() override {
        const int style = dungeonMod::layoutNumber(params.MapStyle);
        dungeonMod::initDungeonRuntime(params);
        mapDataMod::initDungeonMapData();
        mapDataMod::saveDungeonMapData(params);
        // The element listener takes the style by value, as it may be called after create has
        // returned.
        const auto map = tileMapUtils::createMap(
            {.parent = this,
             .size = dungeonMod::getDungeonSize(style),
             .tileImgPath = dungeonMod::getDungeonBasePath(style),
             .getPosElementListner =
                 [style](int tileX, int tileY) { return mapElementMod::getDungeonElement(tileX, tileY, style); },
             .moveUpdateListner = [](MapTile) { mapLineMod::restAllMarchRoad(); }});
        map->scrollGroup->insert(mapElementMod::initAllCacheElement([](int, int) {}));
        // The line layer works in tiles and asks this map for the content position of each.
        map->insert(mapLineMod::initLineMod([map](int tileX, int tileY) { return map->calContentPos(tileX, tileY); }));
        map->gotoPos(params.SelfNpcData.X, params.SelfNpcData.Y);
        mapLineMod::updateDungeonRoad();
    }
};

const scenes::Entry<BareDungeon> bareDungeon{"test.bareDungeon"};

const drive::Opener dungeonMarch{
    "dungeonMarch", [](const Value& params) {
        atkFuncMod::dungeonAtk(
            {.embattle = smallArmy, .positionData = *mapDataMod::getPoint(columnOf(params), rowOf(params))});
    }};

// Repeats the last step of BareDungeon::create without building the scene again.
const drive::Opener dungeonRoads{"dungeonRoads", [](const Value&) { mapLineMod::updateDungeonRoad(); }};

}  // namespace
