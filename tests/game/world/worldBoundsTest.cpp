#include "game/common/map/mapElementMod.h"
#include "game/world/screens/map/tileMapUtils2.h"
#include "tests/game/world/worldTest.h"

namespace {

class WorldBounds : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        map = tileMapUtils2::createMap({.moveOtherPosListner = [this](MapTile tile) { reported.push_back(tile); }});
    }

    WorldTileMap map;
    std::vector<MapTile> reported;
};

TEST_F(WorldBounds, BeforeItsFirstPlaceEveryTileIsAtTheScreensCentre) {
    EXPECT_EQ(map->calContentPos(1, 1), SCREEN_CENTER);
    EXPECT_EQ(map->calContentPos(420, 17), SCREEN_CENTER);
}

// The top corner's lowest point comes no lower than 250 points down the screen, the bottom corner's highest no higher
// than 800; the view's centre then rests on another tile, which is told.
TEST_F(WorldBounds, TheWorldsCornersStopTheViewInsideTheScreen) {
    map->gotoPos(1, 1);
    EXPECT_NEAR(map->calContentPos(1, 1).y + map->mapImgH / 2, 250, 1e-6);
    ASSERT_FALSE(reported.empty());
    EXPECT_NE(reported.back(), (MapTile{1, 1}));
    EXPECT_EQ(map->getCurPos(), reported.back());

    map->gotoPos(600, 600);
    EXPECT_NEAR(map->calContentPos(600, 600).y - map->mapImgH / 2, 800, 1e-6);
}

// The left corner stands 190 points left of the screen's middle, the right one 250 points right of it; a place
// beyond the world is its nearest tile.
TEST_F(WorldBounds, TheSideCornersHaveOffsetsOfTheirOwn) {
    map->gotoPos(0, 700);
    EXPECT_NEAR(map->calContentPos(1, 600).x, HALF_W - 190, 1e-6);
    map->gotoPos(600, 1);
    EXPECT_NEAR(map->calContentPos(600, 1).x, HALF_W + 250, 1e-6);
    EXPECT_DOUBLE_EQ(map->minlimitX, -598 * map->mapImgW);
    EXPECT_DOUBLE_EQ(map->minlimitY, -598 * map->mapImgH);
}

// A placed element fades in over 250 ms.
TEST_F(WorldBounds, APlacedElementFadesIn) {
    map->scrollGroup->insert(mapElementMod::initAllCacheElement([](int, int) {}));
    map->gotoPos(200, 200);
    report(R"({"MonsterData": [{"Id": "m", "X": 201, "Y": 200, "Type": 1, "Level": 1}]})");
    const auto monster = mapElementMod::getServerPosElement(201, 200);
    ASSERT_TRUE(map->addMapElement(201, 200, monster));
    EXPECT_LT(monster->alpha, 0.05);
    wait(124ms);
    EXPECT_GT(monster->alpha, 0.2);
    EXPECT_LT(monster->alpha, 0.8);
    wait(130ms);
    EXPECT_DOUBLE_EQ(monster->alpha, 1);
}

}  // namespace
