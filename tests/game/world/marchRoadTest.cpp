#include "game/common/map/homeArrow.h"
#include "game/common/map/mapArt.h"
#include "game/common/map/mapLineMod.h"
#include "game/common/map/marchGeometry.h"
#include "game/dungeon/model/dungeonRecords.h"
#include "game/hud/model/ownMarches.h"
#include "game/rules/marchRecords.h"
#include "game/world/screens/map/roadLayer.h"
#include "tests/game/world/worldTest.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"

namespace {

using namespace marchGeometry;
using namespace mapLineMod;
using namespace runtime::data;
using enum enums::fightStatus;

TEST(MarchGeometry, TheAnglePicksTheFiguresAndTheirTilt) {
    const std::pair<double, Bearing> cases[] = {
        {29, {Heading::right, 29}},     {30, {Heading::rightDown, -15}}, {45, {Heading::rightDown, 0}},
        {60, {Heading::rightDown, 15}}, {61, {Heading::down, -29}},      {120, {Heading::leftDown, -15}},
        {151, {Heading::left, -29}},    {240, {Heading::leftUp, 15}},    {241, {Heading::up, -29}},
        {-61, {Heading::up, 29}},       {-30, {Heading::rightUp, 15}},   {-29, {Heading::right, -29}}};
    for (const auto& [degrees, bearing] : cases) {
        const Point target = Matrix::placing({}, 1, 1, degrees + 0.5).apply(Point{100, 0});
        EXPECT_EQ(bearingOf({}, target, Direction::ahead), bearing) << degrees;
    }
    EXPECT_EQ(bearingOf({}, {0, -9}, Direction::ahead), (Bearing{Heading::up, 0}));
    EXPECT_EQ(bearingOf({}, {0, -9}, Direction::back), (Bearing{Heading::down, 0}));
    EXPECT_EQ(bearingOf({}, {}, Direction::ahead), (Bearing{Heading::down, 0}));
}

TEST(MarchGeometry, TheMapAndTheMarchQueueAgreeOnWhoIsGoingHome) {
    for (int code = 0; code <= 60; ++code) {
        const auto status = static_cast<enums::fightStatus>(code);
        EXPECT_EQ(ownMarches::isHomeward(status), marchDirection(status) == Direction::back) << code;
    }
    EXPECT_TRUE(ownMarches::isHomeward(DUNGEON_RETURN));
}

TEST(MarchGeometry, TheStripCoversWhatCanBeSeenOfTheLine) {
    EXPECT_EQ(footprintCount(0), 0);
    EXPECT_EQ(footprintCount(100), 3);
    EXPECT_EQ(footprintCount(9000), 29);

    const Point strip{7, 9};
    const std::array<Point, 3> cases[] = {
        {{{0, 500}, {9000, 500}, {0, 500}}},         // starts on the border
        {{{-900, 500}, {9000, 500}, {0, 500}}},      // crosses from the left
        {{{-900, 500}, {300, 500}, {293, 491}}},     // ends in view
        {{{9000, 500}, {-900, 500}, {640, 500}}},    // crosses from the right
        {{{300, -900}, {300, 9000}, {300, 0}}},      // from above
        {{{300, 9000}, {300, -900}, {300, 1136}}},   // from below
        {{{300, 9000}, {300, 400}, {293, 391}}},     // from below, ends in view
        {{{-1000, -1200}, {2000, 1800}, {200, 0}}},  // from the left, but over the top edge
    };
    for (const auto& [from, to, start] : cases) EXPECT_EQ(stripStart(from, to, strip), start) << from.x << " " << to.x;
}

TEST(HomeArrow, StandsWhereTheLineLeavesTheScreenOrMeetsAMargin) {
    const std::pair<Point, Point> cases[] = {{{0, -900}, {320, 110}},     {{0, 900}, {320, 910}},
                                             {{640, 200}, {640, 668}},    {{-640, 200}, {0, 668}},
                                             {{500, 2000}, {405.5, 910}}, {{-1000, -2000}, {91, 110}}};
    for (const auto& [direction, place] : cases) EXPECT_EQ(mapUiMod::placeOnScreenEdge(direction), place);
}

class HomeArrowText : public WorldTest {};

TEST_F(HomeArrowText, TellsTheDistanceInAPlainTextAndHidesWhileHomeIsInView) {
    Role.X = 200;
    Role.Y = 200;
    // Ten points a tile, the view's position at the screen's centre.
    const auto view = std::make_shared<Point>(200, 260);
    const auto arrow =
        mapUiMod::createSelfArrow({.parent = display::newGroup(),
                                   .calPosFunc = [view](Point tile) { return SCREEN_CENTER + (tile - *view) * 10.0; },
                                   .viewPos = *view});
    // Sixty tiles straight up: 600 points above the centre.
    const auto distance = shown("60里");
    ASSERT_EQ(distance.size(), 1U);
    EXPECT_FALSE(distance.front().as<uiMod::StrokeTextObject>());
    EXPECT_TRUE(arrow->isVisible);
    EXPECT_EQ(arrow->rotation, 270);

    *view = {203, 204};
    arrow->resetAngle(*view);
    EXPECT_FALSE(arrow->isVisible);
}

class Roads : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        layer = initLineMod([](int x, int y) { return Point{(x - 200) * 10.0, (y - 200) * 10.0}; });
    }

    /// From (210, 210) to (220, 210).
    static MarchRoad road(enums::fightStatus status, int secondsLeft = 10) {
        return {.Id = "r",
                .SX = 210,
                .SY = 210,
                .EX = 220,
                .EY = 210,
                .ST = in(0),
                .ET = in(secondsLeft),
                .Status = status};
    }

    /// At sixty frames a second.
    static void pass(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            passSeconds(1);
            for (int frame = 0; frame < 60; ++frame) engine::step(1000ms / 60.0);
        }
    }

    static Color tint() { return shown("map_foot").at(0)->fill; }

    Group layer;
};

TEST_F(Roads, TheMarkerKeepsToTheClockAndFollowsASpeedUp) {
    const auto march = makeRow<FightRecord>(
        {.Id = "a", .Status = RETURN, .TargetX = 240, .TargetY = 200, .StartTime = in(-25), .EndTime = in(75)});
    const auto marker = addOwnRoad({200, 200}, march)->marker;
    marker->finishListener = counter();
    // From 300 at a quarter of the way to 200 at half of it.
    EXPECT_NEAR(marker->x, 300, 1e-6);
    pass(25);
    EXPECT_NEAR(marker->x, 200, 0.1);

    // A speed-up of a second shows at the next frame, at the server's whole seconds.
    march->EndTime = in(49);
    engine::step(1000ms / 60.0);
    EXPECT_NEAR(marker->x, 400 - 4 * 51, 1e-6);
    // A second on, 10 s of the 100 were left at its start.
    march->EndTime = in(11);
    pass(1);
    EXPECT_NEAR(marker->x, 400 - 4 * 91, 0.1);
    pass(9);
    EXPECT_EQ(calls, 0);
    pass(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(Roads, AMarchOfNoLengthAndNoTimeHasArrived) {
    const auto march = makeRow<FightRecord>(
        {.Id = "a", .Status = MARCH, .TargetX = 210, .TargetY = 210, .StartTime = in(0), .EndTime = in(0)});
    const auto marker = addOwnRoad({210, 210}, march)->marker;
    marker->finishListener = counter();
    wait(20ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(marker->position(), (Point{100, 100}));
    EXPECT_FALSE(isShown("map_foot"));
}

TEST_F(Roads, TheFootprintsFlowOnePointAStepAndTheLastGoesBackToTheStart) {
    // 100 points on screen: three footprints, at 0, 45 and 90.
    const auto march = makeRow<FightRecord>(
        {.Id = "a", .Status = MARCH, .TargetX = 210, .TargetY = 200, .StartTime = in(0), .EndTime = in(60)});
    addOwnRoad({200, 200}, march);
    const auto strip = shown("map_foot").at(0).as<FootprintStrip>();
    ASSERT_TRUE(strip);
    EXPECT_EQ(shown("map_foot").size(), 1u);
    ASSERT_EQ(strip->count(), 3);
    const auto positions = [&] {
        return std::vector{strip->cellPosition(0), strip->cellPosition(1), strip->cellPosition(2)};
    };
    EXPECT_EQ(positions(), (std::vector<double>{0, 45, 90}));
    // The last passes its home at the first step, and so lies a point behind the first from then on.
    const std::pair<int, std::vector<double>> steps[] = {{1, {1, 46, 0}}, {44, {45, 90, 44}}, {1, {46, 0, 45}}};
    for (const auto& [count, expected] : steps) {
        for (int step = 0; step < count; ++step) strip->flow();
        EXPECT_EQ(positions(), expected);
    }
    // Drawn as two runs of the row: from the first cell on, then the cells that went back to the start. At 46 they
    // are the first alone, then the second at 0 and the third at 45.
    const auto runs = [&] {
        std::vector<std::pair<double, int>> pairs;
        for (const auto run : strip->runs()) pairs.emplace_back(run.first, run.cells);
        return pairs;
    };
    EXPECT_EQ(runs(), (std::vector<std::pair<double, int>>{{46, 1}, {0, 2}}));
    for (int step = 0; step < 44; ++step) strip->flow();
    EXPECT_EQ(runs(), (std::vector<std::pair<double, int>>{{90, 1}, {44, 2}}));
    strip->flow();
    EXPECT_EQ(runs(), (std::vector<std::pair<double, int>>{{0, 3}, {0, 0}}));
    strip->flow();
    EXPECT_EQ(runs(), (std::vector<std::pair<double, int>>{{1, 2}, {0, 1}}));
    // The strip is as wide as its footprints reach, from its start on.
    const Bounds bounds = strip->localBounds().value();
    EXPECT_LT(bounds.xMin, 0);
    EXPECT_GT(bounds.xMax, 90);
    EXPECT_EQ(strip->position(), Point{});
    // The row holds the footprints of the longest line on screen, a cell each at twice the spacing.
    const display::Frame row = imageMod::frame(mapArt::footprintRow);
    EXPECT_GE(row.size.width / (2 * footprintSpacing), footprintCount(1e9));
}

TEST_F(Roads, AnotherPlayersRoadIsDrawnOnceForEachStatusAndGoesOnArrival) {
    createOthersMarchRoad(road(MARCH, -1));
    EXPECT_FALSE(findRoad("r"));

    mapDataMod::addNewDataInOtherRoad(road(MARCH));
    const auto first = findRoad("r");
    mapDataMod::addNewDataInOtherRoad(road(MARCH));
    updateRoad();
    EXPECT_EQ(findRoad("r"), first);

    mapDataMod::addNewDataInOtherRoad(road(RETURN));
    EXPECT_TRUE(first->isRemoved());
    EXPECT_EQ(layer->numChildren(), 1);
    pass(10);
    EXPECT_FALSE(findRoad("r"));
    EXPECT_TRUE(mapDataMod::getMarchRoadDataList().empty());

    createOthersMarchRoad(road(WORLD_BOSS_ATTACKING, -5));
    pass(1);
    EXPECT_FALSE(findRoad("r")->marker->isVisible);
}

TEST_F(Roads, AnOwnMarchReplacesItsReportAndAStationaryOneHasNoRoad) {
    createOthersMarchRoad(road(MARCH));
    TbFightRecord = {makeRow<FightRecord>({.Id = "r", .Status = MARCH, .StartTime = in(0), .EndTime = in(9)}),
                     makeRow<FightRecord>({.Id = "gathering", .Status = COLLECT})};
    updateRoad();
    createOthersMarchRoad(road(RETURN));
    EXPECT_FALSE(findRoad("r")->isOther);
    EXPECT_EQ(layer->numChildren(), 1);
}

// The prologue's marches are held by no list of the instance, so that a rebuild of the dungeon's roads, as after the
// player's own march, leaves them on their way.
TEST_F(Roads, AScriptedDungeonMarchOutlivesARebuildOfTheDungeonsRoads) {
    const auto march = [](const char* id) {
        auto row = makeRow<DungeonNpcMarch>({});
        row->Id = id;
        row->SX = row->SY = row->EY = 210;
        row->EX = 220;
        row->ST = in(0);
        row->ET = in(10);
        row->Status = DUNGEON_MARCH_NPC;
        return row;
    };
    createDungeonEnemyRoad(march("scripted"), false, true);
    createDungeonEnemyRoad(march("listed"), true);
    updateDungeonRoad();
    EXPECT_TRUE(findRoad("scripted"));
    EXPECT_FALSE(findRoad("listed"));
}

TEST_F(Roads, TheColourTellsTheSide) {
    const Color grey = Color::rgb(160, 160, 160);
    const Color red = Color::rgb(244, 43, 43);
    const Color blue = Color::rgb(0, 200, 255);
    const auto tintOfOther = [](enums::fightStatus status, const char* alliance, const char* targetAlliance) {
        removeRoadById("r");
        MarchRoad other = road(status);
        other.AllnId = alliance;
        other.TAllnId = targetAlliance;
        createOthersMarchRoad(other);
        return tint();
    };
    EXPECT_EQ(tintOfOther(ATK_ROLE, "", ""), grey);
    joinAlliance();
    EXPECT_EQ(tintOfOther(MARCH, "ours", ""), blue);
    EXPECT_EQ(tintOfOther(ATK_ROLE, "theirs", "ours"), red);
    EXPECT_EQ(tintOfOther(MARCH, "theirs", "ours"), grey);

    // The lord's own march leaves green footprints.
    removeRoadById("r");
    addOwnRoad(
        {210, 210},
        makeRow<FightRecord>(
            {.Id = "own", .Status = MARCH, .TargetX = 220, .TargetY = 210, .StartTime = in(0), .EndTime = in(60)}));
    EXPECT_EQ(tint(), Color::rgb(14, 243, 14));
    removeRoadById("own");

    const std::pair<enums::fightStatus, Color> incoming[] = {
        {MARCH, red}, {GO_DEFEND, Color::rgb(255, 220, 0)}, {DEFEND_FRIEND, blue}};
    for (const auto& [status, color] : incoming) {
        auto march = record::read<IncomingMarch>(record::write(road(status)));
        march.AllianceId = "ours";
        TbEnemyFight = {makeRow(march)};
        updateRoad();
        EXPECT_EQ(tint(), color);
    }
}

}  // namespace
