#include "game/common/map/tileMapUtils.h"
#include "tests/game/world/worldTest.h"

namespace {

void frames(int count) {
    for (int frame = 0; frame < count; ++frame) engine::step(1000ms / 60.0);
}

class DungeonBounds : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        map = tileMapUtils::createMap({.size = 20});
        map->gotoPos(10, 10);
    }

    DungeonTileMap map;
};

// The view may pass 240 points beyond the left and 50 beyond the top; on the right and at the foot it stops where the
// map, 280 points wider and 150 points lower than the screen, ends.
TEST_F(DungeonBounds, TheScrollStaysWithinTheMapsRectangle) {
    EXPECT_DOUBLE_EQ(map->maxlimitX, 240);
    EXPECT_DOUBLE_EQ(map->maxlimitY, 50);
    EXPECT_DOUBLE_EQ(map->minlimitX, -(20 * map->mapImgW - (SCREEN_W + 280)));
    EXPECT_DOUBLE_EQ(map->minlimitY, -(20 * map->mapImgH - (SCREEN_H - 150)));
    for (const MapTile tile : {MapTile{1, 1}, {20, 20}, {1, 20}, {20, 1}, {0, 25}}) {
        map->gotoPos(tile.x, tile.y);
        EXPECT_LE(map->scrollGroup->x, 240) << tile.x << "," << tile.y;
        EXPECT_LE(map->scrollGroup->y, 50) << tile.x << "," << tile.y;
        EXPECT_GE(map->scrollGroup->x, map->minlimitX) << tile.x << "," << tile.y;
        EXPECT_GE(map->scrollGroup->y, map->minlimitY) << tile.x << "," << tile.y;
    }
}

TEST_F(DungeonBounds, ATilesCornerGivesBackItsTile) {
    for (const MapTile tile : {MapTile{1, 1}, {7, 13}, {20, 20}, {20, 1}}) {
        const Point back = map->calCoord(map->calPos(tile.x, tile.y));
        EXPECT_NEAR(back.x, tile.x, 1e-9);
        EXPECT_NEAR(back.y, tile.y, 1e-9);
    }
}

// A drag moves the map 500 points across at most.
TEST_F(DungeonBounds, ADragIsLimited) {
    const Point start = map->scrollGroup->position();
    input::postTouch(TouchPhase::began, SCREEN_CENTER);
    frames(1);
    input::postTouch(TouchPhase::moved, SCREEN_CENTER + Point{-900, 0});
    frames(1);
    EXPECT_DOUBLE_EQ(map->scrollGroup->x - start.x, -500);
    input::postTouch(TouchPhase::ended, SCREEN_CENTER + Point{-900, 0});
    frames(200);
}

}  // namespace
