#pragma once

#include "game/common/map/mapElementMod.h"
#include "game/world/screens/map/tileMapUtils2.h"
#include "tests/game/world/worldTest.h"

/// The world map with the elements of every cached point, looking at 200, 200.
class WorldMapTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        map = tileMapUtils2::createMap({.getPosElementListner = mapElementMod::getPosElement});
        map->scrollGroup->insert(mapElementMod::initAllCacheElement([](int, int) {}));
        map->gotoPos(200, 200);
    }

    WorldTileMap map;
};
