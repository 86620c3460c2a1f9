/*
 * Drives the two scrolling tile maps, the large world map and the small dungeon map, with
 * simulated touches and frames, and checks how they glide, reuse their tiles and fill them. Both
 * keep a limited pool of tile groups that is moved under the view as it scrolls. On the world map,
 * reported server data becomes an element through getServerPosElement, is put on a tile by
 * addMapElement and is taken off by delTileGroupElement, which hands back the sight ranges to
 * close. The fixtures count the ends of glides in calls. A drag posts its release without
 * stepping, so frames must follow it.
 */
#include <set>

#include "base/random.h"
#include "game/common/map/cityElement.h"
#include "game/common/map/mapDynamicMod.h"
#include "game/common/map/mapElementMod.h"
#include "game/common/map/tileMapUtils.h"
#include "game/world/model/cfgTransMod.h"
#include "game/world/model/worldLookups.h"
#include "game/world/screens/map/tileMapUtils2.h"
#include "platform/clock.h"
#include "tests/game/world/worldTest.h"

namespace {

using namespace mapElementMod;
using testing::ElementsAre;
using testing::IsEmpty;

void frames(int count) {
    // Sixty steps make one second, the frame length on which the expected glide distances rest.
    for (int frame = 0; frame < count; ++frame) engine::step(1000ms / 60.0);
}

/// Holds the finger down for that long, and leaves the release to the next frame.
void drag(Point by, Millis time) {
    input::postTouch(TouchPhase::began, SCREEN_CENTER);
    frames(1);
    input::postTouch(TouchPhase::moved, SCREEN_CENTER + by);
    // One frame has already passed, so a 50 ms drag spends the remaining 33.3 ms in a single step.
    // The time must therefore be longer than one frame.
    engine::step(time - 1000ms / 60.0);
    input::postTouch(TouchPhase::ended, SCREEN_CENTER + by);
}

class WorldTiles : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        map = tileMapUtils2::createMap(
            {.getPosElementListner = getPosElement, .stopMoveListener = [this](MapTile) { ++calls; }});
        map->scrollGroup->insert(initAllCacheElement([](int, int) {}));
        // The tests start from this view; those that work elsewhere jump there first.
        map->gotoPos(200, 200);
    }

    // The tile must be in the pool at the moment, which a gotoPos near it brings about. The
    // content belongs to the tile group and changes as the group is reused.
    const TileContent& at(int x, int y) const { return map->findTileGroup({x, y})->content; }

    // Tells whether the map accepted the element; fog can refuse one that gives no sight.
    bool place(int x, int y) { return map->addMapElement(x, y, getServerPosElement(x, y)); }

    void expectScreenCovered() const {
        // A set drops duplicates, so the count of 80 below also proves that no two groups stand
        // for the same tile.
        std::set<MapTile> tiles;
        for (const auto& group : map->tileGroups()) {
            tiles.insert(group->tile);
            // A group's real place on screen must agree with the place calculated from its
            // coordinates.
            EXPECT_LT((group->localToContent() - map->calContentPos(group->tile.x, group->tile.y)).length(), 0.01);
        }
        EXPECT_EQ(tiles.size(), 80U);
        for (const Point corner : {Point{0, 0}, {SCREEN_W, 0}, {0, SCREEN_H}, {SCREEN_W, SCREEN_H}}) {
            // calCoord turns an offset from the first tile into fractional tile coordinates;
            // rounding gives the tile under that corner, which must be in the pool.
            const Point tile = map->calCoord(corner - map->calContentPos(1, 1));
            EXPECT_TRUE(tiles.contains(MapTile(std::lround(tile.x), std::lround(tile.y))));
        }
    }

    WorldTileMap map;
};

TEST_F(WorldTiles, ThePoolCoversTheScreenWhereverItIsFlungAndStaysInTheWorld) {
    // A fixed seed makes the flings the same in each run.
    rng::seed(7);
    // Besides the middle, the starts lie at edges and corners, and (0, 700) lies outside the
    // world, so gotoPos has to cope with it.
    for (const MapTile start : {MapTile{200, 200}, {1, 1}, {0, 700}, {600, 1}, {600, 600}, {1, 300}}) {
        map->gotoPos(start.x, start.y);
        expectScreenCovered();
        for (int fling = 0; fling < 12; ++fling) {
            drag({rng::real(-300, 300), rng::real(-500, 500)}, 50ms);
            // A hundred frames let the glide run out before the cover is checked again.
            frames(100);
            expectScreenCovered();
            const Point centre = map->calCoord(SCREEN_CENTER - map->calContentPos(1, 1));
            EXPECT_TRUE((Bounds{0, 0, 601, 601}.contains(centre))) << centre.x << "," << centre.y;
        }
    }
}

TEST_F(WorldTiles, ADragIsLimitedButItsSpeedIsNot) {
    const double start = map->scrollGroup->x;
    drag({700, 0}, 1s);
    // The finger goes 700 but the map follows for 400 at most.
    EXPECT_DOUBLE_EQ(map->scrollGroup->x - start, 400);
    frames(200);
    // The release speed is taken from the full 700: 700 / 60 frames is 11.67, rounded down to 11,
    // where 400 would have given 6. Losing a tenth each frame, the glide adds up to about ten
    // times its speed, so the map ends near 400 + 110 = 510.
    EXPECT_NEAR(map->scrollGroup->x - start, 400 + 11 * 10, 0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(WorldTiles, TheReleaseSpeedIsRoundedDown) {
    // 20 / 60 is 0.33 and rounds down to 0: there is no glide, and so no stop is reported.
    drag({20, 0}, 1s);
    frames(100);
    EXPECT_EQ(calls, 0);
    // -20 / 60 is -0.33 and rounds down to -1, not to 0, so the same short drag to the other side
    // does glide and reports one stop.
    drag({-20, 0}, 1s);
    frames(100);
    EXPECT_EQ(calls, 1);
}

TEST_F(WorldTiles, ScrollingCreatesNothingOnceThePoolsAreWarm) {
    const auto tour = [this] {
        for (const Point by : {Point{300, 500}, {-300, 500}, {-300, -500}, {300, -500}}) {
            drag(by, 200ms);
            frames(100);
        }
        // Returning to the same place makes the object counts of different tours comparable.
        map->gotoPos(200, 200);
    };
    // Two tours fill the pools; from then on a third over the same path must leave the number of
    // live objects as it was.
    tour();
    tour();
    const auto warm = display::DisplayObject::liveCount();
    tour();
    EXPECT_EQ(display::DisplayObject::liveCount(), warm);
}

TEST_F(WorldTiles, MinesSurviveAShortJump) {
    // The jumps are so short that (7, 13) stays in view. Its mine must neither vanish nor be
    // marked as free for reuse while it is still shown.
    for (const MapTile centre : {MapTile{7, 13}, {8, 14}, {6, 12}}) {
        map->gotoPos(centre.x, centre.y);
        EXPECT_TRUE(at(7, 13).element && at(7, 13).element->isUse);
        EXPECT_TRUE(at(7, 13).fog);
    }
}

TEST_F(WorldTiles, ARichCellShowsNoDecorationUnderItsMine) {
    // (7, 14) lies in the rich area at (5, 11) and has a decoration of its own.
    ASSERT_TRUE(worldMapLogicMod::getWorldDecorate(7, 14));
    for (const MapTile centre : {MapTile{7, 14}, {8, 15}, {6, 13}}) {
        map->gotoPos(centre.x, centre.y);
        EXPECT_FALSE(at(7, 14).decorate) << centre.x;
    }
}

TEST_F(WorldTiles, FogRefusesAllButWhatGivesSightAndSparesFixedBuildings) {
    joinAlliance();
    report(R"({"MonsterData": [{"Id": "m", "X": 230, "Y": 200}],
               "PlayerData": [{"RoleGuid": "ally", "X": 231, "Y": 200, "AllianceId": "ours"}]})");
    map->gotoPos(230, 200);
    EXPECT_FALSE(at(231, 200).element);
    // Both tiles lie in fog. The monster gives no sight and is refused, while the ally's city is
    // accepted and clears the fog from its own tile.
    EXPECT_FALSE(place(230, 200));
    EXPECT_TRUE(place(231, 200));
    EXPECT_FALSE(at(231, 200).fog);

    // With the last argument true, fog can be put back on the city's tile, and the player is then
    // no longer found there.
    EXPECT_TRUE(map->addMapElement(231, 200, createMapFog(), true));
    EXPECT_FALSE(findPlayer(231, 200));

    // A fixed building's tile is free of fog without anything being reported near it.
    map->gotoPos(300, 300);
    EXPECT_FALSE(at(300, 300).fog);
    EXPECT_TRUE(mapDataMod::judgeHorizon(300, 300));
}

TEST_F(WorldTiles, OnlyTheOwnSideGivesSightAndAnUnfinishedTowerClosesBothSquares) {
    map->gotoPos(201, 201);
    report(R"({"PlayerData": [{"RoleGuid": "loner", "X": 201, "Y": 200}],
               "WatchTower": [{"Id": "a", "X": 201, "Y": 201, "Rid": "me", "Sta": 0, "R": 6},
                              {"Id": "b", "X": 202, "Y": 201, "Rid": "me", "Sta": 1, "R": 6},
                              {"Id": "c", "X": 202, "Y": 202, "Rid": "loner", "Sta": 1, "R": 6}]})");
    for (const MapTile tile : {MapTile{201, 200}, {201, 201}, {202, 201}, {202, 202}})
        ASSERT_TRUE(place(tile.x, tile.y));
    // The unfinished tower opens a range of 2, although its R is 6.
    EXPECT_EQ(at(201, 201).element->horizonRange, 2);

    // Removal returns the ranges whose sight has to be closed. The unfinished tower returns its
    // full 6 and the 2 it had opened, the finished one just 6, and the loner's city and tower
    // none, since they gave no sight. The tile at (200, 200) is not placed by this test and
    // returns 10.
    EXPECT_THAT(map->delTileGroupElement(200, 200), ElementsAre(10));
    EXPECT_THAT(map->delTileGroupElement(201, 200), IsEmpty());
    EXPECT_THAT(map->delTileGroupElement(201, 201), ElementsAre(6, 2));
    EXPECT_THAT(map->delTileGroupElement(202, 201), ElementsAre(6));
    EXPECT_THAT(map->delTileGroupElement(202, 202), IsEmpty());
}

TEST_F(WorldTiles, AFortStandsOnItsSceneryWithItsName65PointsBelowIt) {
    // Runs before the jump, because the jump is what fills the tiles with the fort.
    cfgTransMod::init();
    map->gotoPos(230, 302);
    const auto texts = shown("黑风寨");
    const auto pictures = shown("main_building_101");
    ASSERT_EQ(texts.size(), 1U);
    ASSERT_EQ(pictures.size(), 1U);
    const auto name = texts.front().as<display::TextObject>();
    EXPECT_EQ(name->fontSize(), 18 + addTxtSize);
    // The text sits in a group of its own, so it is that group's y that is compared with the
    // picture's; y grows downwards.
    EXPECT_EQ(name->parent()->y - pictures.front()->y, 65);
    EXPECT_EQ(name->fill, Color::rgb(196, 187, 163));
}

TEST_F(WorldTiles, AnElementPlacedLaterStandsInFrontOfItsLayerWhereverItsTileLies) {
    map->gotoPos(201, 201);
    report(R"({"PlayerData": [{"RoleGuid": "low", "X": 202, "Y": 202}, {"RoleGuid": "high", "X": 201, "Y": 201}]})");
    ASSERT_TRUE(place(202, 202));
    ASSERT_TRUE(place(201, 201));
    const MapElement low = at(202, 202).element;
    const MapElement high = at(201, 201).element;
    // The tile of the later element lies higher up, where sorting by y would put it behind. The
    // order of the children is the drawing order, and indices can be compared because both share
    // one parent.
    ASSERT_LT(high->y, low->y);
    ASSERT_EQ(high->parent(), low->parent());
    const auto& layer = low->parent()->children();
    const auto indexOf = [&layer](const MapElement& element) {
        return std::ranges::find(layer, Object(element)) - layer.begin();
    };
    EXPECT_GT(indexOf(high), indexOf(low));
}

TEST_F(WorldTiles, AReusedCityKeepsNothingOfItsLastUse) {
    report(R"({"PlayerData": [{"RoleGuid": "a", "X": 201, "Y": 200, "IsWarProtect": 1, "CityStatus": 2,
                               "FireEndTime": "2099-01-01 00:00:00"},
                              {"RoleGuid": "b", "X": 201, "Y": 201, "FireEndTime": "None"}]})");
    const auto marks = [] { return std::array{isShown("war_protect"), isShown("ruins_1"), isShown("world_fire1")}; };
    ASSERT_TRUE(place(201, 200));
    const MapElement first = at(201, 200).element;
    // Full alpha on the element itself keeps its own transparency out of the check of the marks.
    first->alpha = 1;
    EXPECT_THAT(marks(), ElementsAre(true, true, true));

    map->delTileGroupElement(201, 200);
    ASSERT_TRUE(place(201, 201));
    first->alpha = 1;
    // The second city must be the very same object, or the missing marks would say nothing about
    // reuse. Its end of fire, "None", counts as no fire.
    EXPECT_EQ(at(201, 201).element, first);
    EXPECT_THAT(marks(), ElementsAre(false, false, false));
}

TEST_F(WorldTiles, AReusedMonsterStartsOutOfBattle) {
    report(
        R"({"MonsterData": [{"Id": "m", "X": 201, "Y": 200, "Type": 1}, {"Id": "n", "X": 203, "Y": 201, "Type": 1}]})");
    ASSERT_TRUE(place(201, 200));
    wait(300ms);
    EXPECT_TRUE(isShown("山贼"));
    // A monster in battle does not show its name, which makes the name a sign of the state left on
    // the object.
    setMonsterInBattle(201, 200, true);
    EXPECT_FALSE(isShown("山贼"));

    const MapElement first = at(201, 200).element;
    map->delTileGroupElement(201, 200);
    ASSERT_TRUE(place(203, 201));
    // The same object has been taken again, so the name that returns below proves that the battle
    // state was reset.
    EXPECT_EQ(at(203, 201).element, first);
    wait(300ms);
    EXPECT_TRUE(isShown("山贼"));
}

TEST_F(WorldTiles, OddPointsAreDrawnAsBestTheyCanBe) {
    report(R"({"MonsterData": [{"Id": "m", "X": 201, "Y": 200, "Type": 20}],
               "ResourceData": [{"Id": "crystal", "X": 201, "Y": 201, "ResType": 1}],
               "DynMonsterData": [{"Id": "f", "X": 202, "Y": 201, "ShowType": 2, "Type": 777},
                                  {"Id": "g", "X": 199, "Y": 200, "ShowType": 3}]})");
    // An unfamiliar monster type still gets an element and the name that type 1 has. The dynamic
    // point with type 777 is placed but does not count as a player, while the crystal and ShowType
    // 3 give no element at all.
    EXPECT_TRUE(place(201, 200));
    EXPECT_TRUE(place(202, 201));
    wait(300ms);
    EXPECT_TRUE(isShown("山贼"));
    EXPECT_FALSE(findPlayer(202, 201));
    EXPECT_FALSE(getServerPosElement(201, 201));
    EXPECT_FALSE(getServerPosElement(199, 200));
    // An element is given for a tile just once while it stands there, so a second request returns
    // nothing.
    EXPECT_FALSE(getServerPosElement(201, 200)) << "it is placed already";
}

TEST_F(WorldTiles, AMonsterOfATaskNamesItsOwnerOnAPlateOfTwoLines) {
    // "ShowCfg" is itself JSON held in a string, hence the escaped quotes; the owner's name comes
    // from there.
    report(R"({"MonsterData": [{"Id": "m", "X": 201, "Y": 200, "Type": 2, "Level": 3}],
               "DynMonsterData": [{"Id": "d", "X": 202, "Y": 201, "ShowType": 1, "Type": 9, "Lv": 5,
                                   "ShowCfg": "{\"OwnerName\": \"悬赏\", \"Name\": \"采花大盗\"}"}]})");
    using Plates = std::pair<std::size_t, std::size_t>;  // the monsters' and the others'
    // Other elements in view may already use this plate, so their number is taken off each later
    // count.
    const std::size_t otherPlates = shown("world_map_element_name_bg").size();
    const auto plates = [otherPlates] {
        wait(300ms);
        return Plates(shown("world_monster_name_bg").size(), shown("world_map_element_name_bg").size() - otherPlates);
    };
    ASSERT_TRUE(place(201, 200));
    // The counts are ordinary monster plates first, then plates of the other kind. The monster of
    // a task uses the second kind and adds nothing to the first, yet both monsters have a level
    // plate.
    EXPECT_EQ(plates(), Plates(1, 0));
    ASSERT_TRUE(place(202, 201));
    EXPECT_EQ(plates(), Plates(1, 1));
    EXPECT_TRUE(isShown("(悬赏)"));
    EXPECT_EQ(shown("world_monster_lv_bg").size(), 2U);

    // Taken again for a monster of nobody's task, it shows the single plate.
    map->delTileGroupElement(202, 201);
    report(R"({"MonsterData": [{"Id": "n", "X": 203, "Y": 201, "Type": 9, "Level": 1}]})");
    ASSERT_TRUE(place(203, 201));
    EXPECT_EQ(plates(), Plates(2, 0));
    EXPECT_FALSE(isShown("(悬赏)"));
}

TEST_F(WorldTiles, AnEagleCrossesNowAndThen) {
    // A fixed seed and a virtual clock make the flights repeatable.
    rng::seed(1);
    deviceClock::useVirtual(1'000'000);
    const auto sky = mapDynamicMod::initMapDynamic();
    map->scrollGroup->insert(sky);
    bool wasSeen = false;
    // Runs 900 simulated seconds in steps of 30 ms and notes whether a visible bird was ever
    // within the screen.
    for (Millis passed{}; passed < 900s; passed += 30ms) {
        engine::step(30ms);
        for (const auto& bird : sky->children())
            wasSeen |= bird->isVisible && SCREEN_BOUNDS.contains(bird->localToContent());
    }
    EXPECT_TRUE(wasSeen);
    // After all that time few birds are left in the sky, so those that have crossed do not pile
    // up.
    EXPECT_LE(sky->numChildren(), 3);
}

class DungeonTiles : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // A map of 20 tiles without a listener for elements, so these tests see scrolling and
        // pooling alone.
        map = tileMapUtils::createMap({.size = 20, .stopMoveListener = [this](MapTile) { ++calls; }});
        map->gotoPos(10, 10);
    }

    DungeonTileMap map;
};

TEST_F(DungeonTiles, AGlideLosesATenthEachFrameInWholeTenths) {
    // The map moves first and then slows: 10, 9, 8.1, then 7.29 cut to 7.2, and so on down to 0.1.
    // That makes 28 moves with a sum of 86.3, and the stop is reported one frame later. A speed of
    // -20 takes 35 moves to -185.3, its tenths being cut towards zero as well.
    const std::tuple<double, int, double> cases[] = {{10, 28, 86.3}, {-20, 35, -185.3}};
    for (const auto& [speed, frameCount, distance] : cases) {
        const double start = map->scrollGroup->x;
        calls = 0;
        map->moveMap2(speed, 0);
        frames(frameCount);
        EXPECT_EQ(calls, 0);
        frames(1);
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR(map->scrollGroup->x - start, distance, 0.01);
    }
}

TEST_F(DungeonTiles, AFlickIsCappedAndTheCentreStaysOnTheMap) {
    const double start = map->scrollGroup->x;
    drag({300, 0}, 50ms);
    frames(60);
    // 300 in 50 ms is 100 a frame, but the glide adds 185.3, the distance of a glide starting at
    // 20, which is therefore the cap.
    EXPECT_NEAR(map->scrollGroup->x - start, 300 + 185.3, 0.01);

    for (const Point by : {Point{300, 200}, {-300, 500}, {-300, -100}, {100, -500}}) {
        // Twelve flicks the same way push the view against the edge of the map, where the centre
        // has to stop.
        for (int repeat = 0; repeat < 12; ++repeat) {
            drag(by, 50ms);
            frames(60);
        }
        // Unlike the world map, this one needs the position of tile (1, 1) added before calCoord.
        const Point centre = map->calCoord(SCREEN_CENTER - map->calContentPos(1, 1) + map->calPos(1, 1));
        EXPECT_TRUE((Bounds{0.5, 0.5, 20.5, 20.5}.contains(centre))) << centre.x << "," << centre.y;
        // The reported current tile must be the one nearest to the centre of the screen.
        EXPECT_EQ(map->getCurPos(), MapTile(std::lround(centre.x), std::lround(centre.y)));
    }
}

TEST_F(DungeonTiles, ThePoolFollowsTheViewARowAndAColumnAtATimeAfterHalfATile) {
    // Gives the lowest and highest column and row in the pool; the sets are sorted, so these are
    // their first and last entries.
    const auto spans = [this] {
        std::set<int> xs;
        std::set<int> ys;
        for (const auto& group : map->tileGroups()) {
            xs.insert(group->tile.x);
            ys.insert(group->tile.y);
        }
        return std::pair{std::pair{*xs.begin(), *xs.rbegin()}, std::pair{*ys.begin(), *ys.rbegin()}};
    };
    const auto before = spans();
    // The view goes two tiles along x and two back along y in one step of a drag. The pool moves one column on, and
    // no row, since its first row still reaches well above the screen.
    input::postTouch(TouchPhase::began, SCREEN_CENTER);
    frames(1);
    input::postTouch(TouchPhase::moved, SCREEN_CENTER - Point{2 * map->mapImgW, 0});
    frames(1);
    const auto [xs, ys] = spans();
    // Although the view went two tiles, both ends of the columns have moved by one: the pool
    // catches up over several frames, which is why a long run of frames follows the release.
    EXPECT_EQ(xs, std::pair(before.first.first + 1, before.first.second + 1));
    EXPECT_EQ(ys, before.second);
    input::postTouch(TouchPhase::ended, SCREEN_CENTER - Point{2 * map->mapImgW, 0});
    frames(100);

    // However it is flung, the pool still lies under the whole screen.
    rng::seed(11);
    for (int fling = 0; fling < 40; ++fling) {
        drag({rng::real(-300, 300), rng::real(-500, 500)}, 50ms);
        frames(80);
        for (const Point corner : {Point{0, 0}, {SCREEN_W, 0}, {0, SCREEN_H}, {SCREEN_W, SCREEN_H}, SCREEN_CENTER}) {
            const Point tile = map->calCoord(corner - map->calContentPos(1, 1) + map->calPos(1, 1));
            EXPECT_TRUE(
                map->findTileGroup({static_cast<int>(std::lround(tile.x)), static_cast<int>(std::lround(tile.y))}))
                << fling << ": " << tile.x << "," << tile.y;
        }
    }
}

// The prologue's first roads are drawn as the dungeon's scene is made, before its map is first placed.
TEST_F(DungeonTiles, TheTilesLieApartBeforeTheMapIsFirstPlaced) {
    const DungeonTileMap fresh = tileMapUtils::createMap({.size = 20});
    const Point step = fresh->calContentPos(2, 1) - fresh->calContentPos(1, 1);
    fresh->gotoPos(10, 10);
    // The distance between neighbouring tiles must be right from creation and not change on the
    // first jump; a step of zero would lay the tiles on top of one another.
    EXPECT_LT((step - (fresh->calContentPos(2, 1) - fresh->calContentPos(1, 1))).length(), 1e-6);
    EXPECT_GT(step.length(), 0);
}

}  // namespace

namespace {

/// The alpha of an object with its parents' up to, not including, an ancestor.
double alphaWithin(const Object& object, const void* ancestor) {
    double alpha = object->alpha;
    // The ancestor's own alpha is left out, so the result does not change while that object fades.
    // If the ancestor is not among the parents, the product runs up to the root.
    for (auto part = object->parent(); part && static_cast<const void*>(part.get()) != ancestor; part = part->parent())
        alpha *= part->alpha;
    return alpha;
}

}  // namespace

// A burning city's flames stand at 0.7 of their strength within the city.
TEST_F(WorldTiles, ABurningCitysFlamesStandAtSevenTenths) {
    report(R"({"PlayerData": [{"RoleGuid": "a", "X": 201, "Y": 200, "FireEndTime": "2099-01-01 00:00:00"}]})");
    ASSERT_TRUE(place(201, 200));
    const MapElement city = at(201, 200).element;
    city->alpha = 1;
    const auto flames = shown("world_fire1");
    ASSERT_FALSE(flames.empty());
    // The strength may be split over several groups between the flames and the city, so their
    // product is checked and not one alpha.
    EXPECT_NEAR(alphaWithin(flames[0], city.get()), 0.7, 0.001);
}

// A tapped tile flashes at half strength, fades to 0.4 and then away over twice its time, and only then is done.
TEST_F(WorldTiles, ATappedTileFlashesAtHalfThenFadesToFourTenthsAndAway) {
    // The flash is added as the last child, so the former number of children is its index.
    const int before = map->numChildren();
    bool isDone = false;
    map->tapEffect(
        map->findTileGroup({200, 200}), [&isDone] { isDone = true; }, 100ms);
    ASSERT_EQ(map->numChildren(), before + 1);
    const Object flash = map->child(before);
    EXPECT_DOUBLE_EQ(flash->alpha, 0.5);
    wait(100ms);
    EXPECT_NEAR(flash->alpha, 0.4, 0.01);
    wait(50ms);
    // The second half leads from 0.4 to 0.01 in another 100 ms, so 50 ms into it the alpha is near
    // 0.205.
    EXPECT_NEAR(flash->alpha, (0.4 + 0.01) / 2, 0.02);
    EXPECT_FALSE(isDone);
    // 100 + 50 + 60 = 210 ms, just past the 200 ms the two halves take together. The callback has
    // then run and the flash has left the map.
    wait(60ms);
    EXPECT_TRUE(isDone);
    EXPECT_TRUE(flash->isRemoved());
}
