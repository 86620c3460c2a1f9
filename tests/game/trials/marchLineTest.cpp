#include <gmock/gmock.h>

#include "core/runtime/serverClock.h"
#include "game/common/trialsLine.h"
#include "platform/sprite.h"
#include "tests/support/displayTree.h"
#include "tests/support/modelTest.h"

namespace {

using TrialsMarchLine = ModelTest;

struct Figure {
    std::string sequence;
    double xScale;
    double yScale;
    Point place;
};

std::vector<Figure> figuresOf(const Group& troop) {
    std::vector<Figure> figures;
    for (const Object& child : troop->children()) {
        const auto sprite = child.as<display::SpriteObject>();
        if (!sprite) continue;
        figures.push_back({sprite->sequence(), sprite->xScale, sprite->yScale, {sprite->x, sprite->y}});
    }
    return figures;
}

// What one direction shows: the men's and the horses' pose, whether each is mirrored, and their three places.
struct Facing {
    const char* men;
    bool menMirrored;
    std::array<Point, 3> menAt;
    const char* horses;
    bool horsesMirrored;
    std::array<Point, 3> horsesAt;
};

const Facing east{"left", true, {{{0, 0}, {0, 60}, {0, -60}}}, "right", false, {{{-70, 5}, {-70, 65}, {-70, -55}}}};
const Facing west{"left", false, {{{0, 0}, {0, 60}, {0, -60}}}, "right", true, {{{70, 5}, {70, 65}, {70, -55}}}};
const Facing north{"up", false, {{{0, 0}, {60, 0}, {-60, 0}}}, "up", false, {{{5, 70}, {65, 70}, {-55, 70}}}};
const Facing south{"down", false, {{{0, 0}, {60, 0}, {-60, 0}}}, "down", false, {{{5, -80}, {65, -80}, {-55, -80}}}};
const Facing northEast{"left_up", true, {{{-60, -30}, {0, 0}, {60, 30}}},
                       "left_up", true, {{{-95, 5}, {-35, 35}, {25, 65}}}};
const Facing northWest{"left_up", false, {{{-90, -5}, {-30, -30}, {20, -65}}},
                       "left_up", false, {{{-60, 25}, {0, 0}, {50, -35}}}};
const Facing southWest{"left_down", false, {{{-95, 5}, {-35, 35}, {25, 65}}},
                       "left_down", false, {{{0, 0}, {-60, -30}, {60, 30}}}};
const Facing southEast{"left_down", true, {{{-60, 25}, {0, 0}, {50, -35}}},
                       "left_down", true, {{{-90, -5}, {-30, -30}, {20, -65}}}};

struct Case {
    Point from;
    Point to;
    int angle;
    double rotation;
    const Facing& facing;
};

// The angle is rounded down, and each of the eight directions has its troop's turn, poses and places.
TEST_F(TrialsMarchLine, TheTroopFacesOneOfEightDirections) {
    const Case cases[] = {
        {{0, 0}, {100, 0}, 0, 0, east},
        {{100, 0}, {0, 0}, 180, 360, west},
        {{0, 100}, {0, 0}, 270, 360, north},
        {{0, 0}, {0, 100}, 90, 0, south},
        {{0, 0}, {100, -110}, -48, -3, northEast},
        {{100, 110}, {0, 0}, 227, 362, northWest},
        {{100, 0}, {0, 110}, 132, 357, southWest},
        {{0, 0}, {100, 110}, 47, 362, southEast},
        // The edges of the directions, where rounding down decides: 29.25, 30.1, -28.8 and -29.25 degrees.
        {{0, 0}, {1000, -560}, -30, 15, northEast},
        {{0, 0}, {1000, -550}, -29, -29, east},
        {{0, 0}, {1000, 560}, 29, 29, east},
        {{0, 0}, {1000, 580}, 30, 345, southEast},
        // Steep lines: 60.9 degrees down is still right-down, 61.2 is down; 240.9 is left-up, 241.2 up.
        {{0, 0}, {100, 180}, 60, 375, southEast},
        {{0, 0}, {100, 182}, 61, 0, south},
        {{100, 180}, {0, 0}, 240, 375, northWest},
        {{100, 182}, {0, 0}, 241, 331, north},
        // 150.9 and 151.2 degrees: left-down, then left; 119.4 and 120.3: down, then left-down.
        {{100, 0}, {0, 55.6}, 150, 375, southWest},
        {{100, 0}, {0, 55}, 151, 331, west},
        {{100, 0}, {0, 177}, 119, 0, south},
        {{100, 0}, {0, 171.5}, 120, 345, southWest},
        // 209.5 and 210.3 degrees: left, then left-up.
        {{100, 100}, {0, 43.5}, 209, 389, west},
        {{100, 100}, {0, 41.5}, 210, 345, northWest},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.to.x << "," << test.to.y << " from " << test.from.x << ","
                                        << test.from.y);
        EXPECT_EQ(trialsUi::marchAngle(test.from, test.to), test.angle);
        const auto line = trialsUi::createTrialsLine(display::newGroup(), test.from, test.to);
        EXPECT_DOUBLE_EQ(line->troop()->rotation, test.rotation);
        const auto figures = figuresOf(line->troop());
        ASSERT_EQ(figures.size(), 6U);
        for (std::size_t index = 0; index < 6; ++index) {
            const bool isMan = index < 3;
            const auto& figure = figures[index];
            const Facing& facing = test.facing;
            EXPECT_EQ(figure.sequence, isMan ? facing.men : facing.horses) << index;
            EXPECT_DOUBLE_EQ(figure.xScale, (isMan ? facing.menMirrored : facing.horsesMirrored) ? -0.6 : 0.6) << index;
            EXPECT_DOUBLE_EQ(figure.yScale, 0.6) << index;
            EXPECT_EQ(figure.place, (isMan ? facing.menAt : facing.horsesAt)[index % 3]) << index;
        }
        line->clean();
    }
}

std::vector<Group> holdersOf(const TrialsLine& line) {
    const auto strip = line->child(0).as<display::GroupObject>();
    std::vector<Group> holders;
    for (const Object& child : strip->children()) holders.push_back(child.as<display::GroupObject>());
    return holders;
}

// One footprint for every 45 points, turned with the line, flowing a point every 15 ms back to the start once it
// would pass the last one's place.
TEST_F(TrialsMarchLine, FootprintsFlowFromTheStartTowardsTheTarget) {
    const auto line = trialsUi::createTrialsLine(display::newGroup(), {10, 20}, {70, 100}, {}, {200, 10, 30});
    EXPECT_DOUBLE_EQ(line->x, 10);
    EXPECT_DOUBLE_EQ(line->y, 20);
    EXPECT_DOUBLE_EQ(line->child(0)->rotation, 53);
    auto holders = holdersOf(line);
    // 100 points: three footprints.
    ASSERT_EQ(holders.size(), 3U);
    for (std::size_t index = 0; index < holders.size(); ++index) {
        EXPECT_DOUBLE_EQ(holders[index]->x, 45.0 * static_cast<double>(index));
        EXPECT_DOUBLE_EQ(holders[index]->y, 0);
        EXPECT_DOUBLE_EQ(holders[index]->xScale, 0.5);
        const auto foot = holders[index]->child(0);
        EXPECT_DOUBLE_EQ(foot->rotation, 135);
        EXPECT_DOUBLE_EQ(foot->y, 5);
        EXPECT_EQ(foot->fill, Color::rgb(200, 10, 30));
    }
    pass(16ms);
    EXPECT_DOUBLE_EQ(holders[0]->x, 1);
    EXPECT_DOUBLE_EQ(holders[2]->x, 0);
    pass(150ms);
    EXPECT_DOUBLE_EQ(holders[0]->x, 11);
    EXPECT_DOUBLE_EQ(holders[1]->x, 56);
    line->clean();

    // The default tint, and a line shorter than a step whose one footprint stays at the start.
    const auto shortLine = trialsUi::createTrialsLine(display::newGroup(), {0, 0}, {44, 0});
    holders = holdersOf(shortLine);
    ASSERT_EQ(holders.size(), 1U);
    EXPECT_EQ(holders[0]->child(0)->fill, Color::rgb(14, 243, 14));
    pass(100ms);
    EXPECT_DOUBLE_EQ(holders[0]->x, 0);
    shortLine->clean();
}

// The troop starts where the clock puts it and walks by counted frames; it is hidden at the end time by the clock.
TEST_F(TrialsMarchLine, TheTroopWalksByTheClockAndGoesAtTheEnd) {
    int arrivals = 0;
    const auto line = trialsUi::createTrialsLine(display::newGroup(), {0, 0}, {400, 0}, [&] { ++arrivals; });
    const std::int64_t now = serverClock::now();
    line->setMovePhase(now - 2, now + 8);
    EXPECT_DOUBLE_EQ(line->troop()->x, 80);
    // Sixty frames make a second; from 2 of 10 seconds, 30 frames more make 2.5.
    for (int frame = 0; frame < 31; ++frame) engine::step(16ms);
    EXPECT_NEAR(line->troop()->x, 100, 0.01);
    EXPECT_TRUE(line->troop()->isVisible);
    passSeconds(8);
    engine::step(16ms);
    EXPECT_FALSE(line->troop()->isVisible);
    EXPECT_EQ(arrivals, 1);
    engine::step(16ms);
    EXPECT_EQ(arrivals, 1);
    line->clean();
}

// Called after the end, the troop stands beyond the target until the next frame hides it.
TEST_F(TrialsMarchLine, ALateStartArrivesAtTheNextFrame) {
    int arrivals = 0;
    const auto line = trialsUi::createTrialsLine(display::newGroup(), {0, 0}, {0, 100}, [&] { ++arrivals; });
    const std::int64_t now = serverClock::now();
    line->setMovePhase(now - 20, now - 10);
    EXPECT_DOUBLE_EQ(line->troop()->y, 200);
    EXPECT_TRUE(line->troop()->isVisible);
    EXPECT_EQ(arrivals, 0);
    engine::step(16ms);
    EXPECT_FALSE(line->troop()->isVisible);
    EXPECT_EQ(arrivals, 1);
    line->clean();
}

// After a second of fewer than 45 frames each frame counts double, so a slow screen still keeps pace.
TEST_F(TrialsMarchLine, ASlowSecondMakesEachFrameCountDouble) {
    const auto line = trialsUi::createTrialsLine(display::newGroup(), {0, 0}, {1000, 0});
    const std::int64_t now = serverClock::now();
    line->setMovePhase(now, now + 100);
    // 30 frames in the first second: half a second counted.
    for (int frame = 0; frame < 30; ++frame) engine::step(33ms);
    passSeconds(1);
    // From the frame that finds the second gone, each frame counts twice: the last of 30 more places the troop at
    // 30 + 29 × 2 = 88 frames, of the 6000 that 100 seconds make.
    for (int frame = 0; frame < 30; ++frame) engine::step(33ms);
    EXPECT_NEAR(line->troop()->x, 1000.0 * 88 / 6000, 0.01);
    line->clean();
}

}  // namespace
