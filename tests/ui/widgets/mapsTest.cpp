/*
 * Drives the zoomable map view and the change from one map scene to another with posted touches
 * and stepped time, then checks positions, scales and callbacks. The tests of the view start from
 * one map and offset built by the fixture, while the tests of the change go through two registered
 * scenes with a map of their own. The expected positions are worked out from those offsets and the
 * map size, so altering either shifts the numbers in the tests.
 */
#include "base/fault.h"
#include "platform/scene.h"
#include "ui/widgets/mapScrollView.h"
#include "ui/widgets/sceneChange.h"
#include "widgetTest.h"

namespace {

constexpr Size mapSize{2000, 2000};

class Maps : public WidgetTest {
protected:
    // The rect is centred on (1000, 1000) and covers 0 to 2000 both ways, so at scale 1 x can run
    // from SCREEN_W - 2000 to 0.
    MapScrollView addMap() {
        const auto map = myWidget::newScrollView({.parent = view, .zoom = true});
        display::newRect(map, {1000, 1000}, mapSize);
        map->setPosition(-500, -400);
        return map;
    }
};

class MapTestScene : public scenes::SceneWith<bool>, public gameUiMod::MapScene {
public:
    void create() override {
        mapBgGroup = myWidget::newScrollView({.parent = this, .mapSize = mapSize});
        mapBgGroup->setPosition(-10, -500);
    }
    void didShow() override { gameUiMod::scaleEffectFunc(params); }
};

const scenes::Entry<MapTestScene> first{"test.map1"};
const scenes::Entry<MapTestScene> second{"test.map2"};

// Looks up the scene on each call, so after a change it gives the new map; a test that still needs
// the old one must take it beforehand.
Shared<myWidget::MapGroup> currentMap() {
    return scenes::current().as<gameUiMod::MapScene>()->mapBgGroup;
}

TEST_F(Maps, AFlingGlidesOnAndStopsAtTheEdge) {
    const auto map = addMap();
    touch(TouchPhase::began, {500, 500});
    wait(500ms);
    touch(TouchPhase::ended, {200, 500});
    // The release counts as a move: -500 + (200 - 500) = -800, and the last 10 are already the
    // glide.
    EXPECT_NEAR(map->x, -810, 0.01);
    engine::stepFor(2s);
    EXPECT_NEAR(map->x, -900, 0.1);
    EXPECT_EQ(map->velocityX, 0);

    // The drag alone brings x to -900 + 500 = -400, so the glide must cover the rest; y would
    // reach 500 and is held at 0.
    drag({{100, 100}, {600, 1000}});
    engine::stepFor(2s);
    EXPECT_EQ(map->position(), (Point{0, 0}));
}

TEST_F(Maps, APinchKeepsItsCentreAndItsBounds) {
    const auto map = addMap();
    const Point under = map->contentToLocal(SCREEN_CENTER);
    // A factor of 1.1 is too small to scale at all, and 3 is cut to the upper limit of 1.4.
    for (const auto& [factor, scale] : {std::pair{1.1, 1.0}, {3, 1.4}}) {
        input::postPinch(SCREEN_CENTER, factor);
        engine::step();
        EXPECT_NEAR(map->xScale, scale, 1e-9);
        EXPECT_NEAR((map->localToContent(under) - SCREEN_CENTER).length(), 0, 40);
    }
    input::postPinch(SCREEN_CENTER, 0.1);
    engine::step();
    EXPECT_DOUBLE_EQ(map->xScale, SCREEN_H / 2000);
    EXPECT_NEAR(map->y, 0, 1e-9);
}

// A dragging finger keeps its touch-down as its place until a pinch begins: the pinch measures from there.
TEST_F(Maps, APinchAfterADragMeasuresFromWhereTheFirstFingerCameDown) {
    const auto map = addMap();
    touch(TouchPhase::began, {100, 500});
    touch(TouchPhase::moved, {300, 500});
    EXPECT_NEAR(map->x, -300, 1e-9);
    touch(TouchPhase::began, {500, 500}, 2);
    touch(TouchPhase::moved, {510, 500}, 2);  // 410 against 400: too little to scale
    EXPECT_NEAR(map->xScale, 1, 1e-9);
    touch(TouchPhase::moved, {560, 500}, 2);  // 460 / 400
    EXPECT_NEAR(map->xScale, 1.15, 1e-9);
    // The touch-downs have their midpoint at (300, 500), which is (600, 900) inside the map;
    // holding that point still takes x from -300 to -390 and y from -400 to -535.
    EXPECT_NEAR(map->x, -300 + 600 * (1 - 1.15), 1e-9);
    EXPECT_NEAR(map->y, -400 + 900 * (1 - 1.15), 1e-9);
}

TEST_F(Maps, AFlightLocksTheMapUntilItReturns) {
    const auto map = addMap();
    touch(TouchPhase::began, {500, 500});
    map->scrollAndScale({.xTarget = 50, .yTarget = 60, .scaleNum = 1.8, .listener = counter()});
    touch(TouchPhase::ended, {500, 500});
    wait(410ms);
    drag({{500, 500}, {300, 300}});
    EXPECT_NEAR((map->localToContent({50, 60}) - Point{210, 258.08}).length(), 0, 1e-6);

    map->rScrollAndScale();
    wait(310ms);
    EXPECT_EQ(map->position(), (Point{-500, -400}));
    EXPECT_FALSE(map->notTouch || map->isFocus());

    // Both targets are out of range and get clamped, x to SCREEN_W - 2000 and y to 0.
    map->scrollToPosition({.x = -5000, .y = 30, .onComplete = counter()});
    wait(2ms);
    EXPECT_EQ(map->position(), (Point{SCREEN_W - 2000, 0}));
    EXPECT_EQ(calls, 2);
}

TEST_F(Maps, TheCloudsHideTheChangeAndTheNewMapZoomsIn) {
    scenes::gotoScene("test.map1");
    const auto old = currentMap();
    gameUiMod::changeEffect("test.map2", false, [this](const auto& map) { calls += map == currentMap(); });
    wait(190ms);
    EXPECT_LT(old->xScale, 0.9);
    EXPECT_LE(old->x, 0);

    wait(20ms);
    EXPECT_EQ(scenes::currentName(), "test.map2");
    EXPECT_TRUE(sees("cloud_left"));
    wait(420ms);
    EXPECT_LT(currentMap()->xScale, 0.9);
    // This brings the time since the change began to 190 + 20 + 420 + 560 = 1190 ms; the callback
    // is due within the next 30.
    wait(560ms);
    EXPECT_EQ(calls, 0);
    wait(30ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(currentMap()->position(), (Point{-10, -500}));
    EXPECT_TRUE(currentMap()->scaleEffectComplete);
    EXPECT_FALSE(sees("cloud_left"));
}

TEST_F(Maps, AZoomBackStartsWithThePointAtTheCentreOfTheScreenThere) {
    // At its top left corner, where a zoom that keeps the screen covered would start elsewhere.
    const auto map = addMap();
    map->setPosition(0, 0);
    const Point centre{HALF_W, HALF_H};
    gameUiMod::viewScaleEffect({.view = map, .scaleNum = 0.8, .from = true});
    engine::step(0ms);
    EXPECT_DOUBLE_EQ(map->xScale, 0.8);
    // That is 0.2 * HALF_W and 0.2 * HALF_H, both positive, so the map starts clear of the left
    // and top edges.
    EXPECT_EQ(map->position(), (Point{HALF_W, HALF_H} - centre * 0.8));
    wait(700ms);
    EXPECT_EQ(map->position(), (Point{0, 0}));
}

TEST_F(Maps, NoChangeLeavesTheScreenBlocked) {
    scenes::gotoScene("test.map1");
    gameUiMod::changeEffect("test.map1");
    wait(300ms);
    gameUiMod::changeEffect("test.map2", true, [this](const auto&) { ++calls; });
    wait(1500ms);
    gameUiMod::changeEffect("test.nowhere");
    // The map would take the tap itself; with it hidden, only a leftover blocker can keep the tap
    // from the floor.
    currentMap()->isVisible = false;
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(touchesPass());
    EXPECT_EQ(fault::take().size(), 1u);  // the scene that no screen defines
}

}  // namespace
