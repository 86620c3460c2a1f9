/*
 * Pins the drawn march line to exact numbers: the angle, the troop's turn and formation, the flow
 * of the footprints and the walk to arrival. The tests build a line with createTrialsLine, read
 * its display tree directly (child 0 is the footprint strip, troop() holds the six figures) and
 * clean it when done. Positions come from live objects, so each check depends on the time stepped
 * before it.
 */
#include <gmock/gmock.h>

#include "game/common/trialsLine.h"
#include "tests/game/common/screenTest.h"

namespace {

using namespace trialsUi;

class MarchLine : public CommonScreenTest {
protected:
    /// The footprint holders, which the strip holds in its order.
    static std::vector<Object> feetOf(const TrialsLine& line) {
        std::vector<Object> feet;
        const auto strip = line->child(0).as<display::GroupObject>();
        // The handles refer to the live holders, so a list taken once still shows where they move
        // later.
        for (const auto& holder : strip->children()) feet.push_back(holder);
        return feet;
    }
};

TEST_F(MarchLine, TheAngleTurnsTheTroopToItsNearestHeading) {
    const struct {
        Point to;
        // Rounded down, below zero too: (100, -181) lies at about -61.08 degrees and gives -62.
        // Targets to the left or straight up count on to 270 instead of turning negative.
        int angle;
        // The turn left over after the pose is chosen: 28 keeps the pose for right and turns by
        // 28, while 30 takes the diagonal at 45 and gives 30 - 45 + 360 = 345. 360 looks like 0,
        // but the comparison tells them apart.
        double rotation;
    } cases[] = {
        {{100, 0}, 0, 0},      {{-100, 0}, 180, 360},  {{0, -100}, 270, 360},    {{0, 100}, 90, 0},
        {{100, -100}, -45, 0}, {{100, 100}, 45, 360},  {{-100, -100}, 225, 360}, {{-100, 100}, 135, 360},
        {{100, 55}, 28, 28},   {{100, -181}, -62, 28}, {{100, -177}, -61, 29},   {{100, 58}, 30, 345},
    };
    for (const auto& [to, angle, rotation] : cases) {
        EXPECT_EQ(marchAngle({0, 0}, to), angle) << to.x << "," << to.y;
        const auto line = createTrialsLine(globalGroup(), {0, 0}, to);
        EXPECT_DOUBLE_EQ(line->troop()->rotation, rotation) << to.x << "," << to.y;
        EXPECT_EQ(line->troop()->children().size(), 6U);
        for (const auto& figure : line->troop()->children()) EXPECT_DOUBLE_EQ(std::abs(figure->xScale), 0.6);
        line->clean();
        display::remove(line);
    }
}

// The foot soldiers come first and the riders follow them, each in their places of the heading.
TEST_F(MarchLine, EachHeadingHasItsFormation) {
    const struct {
        Point to;
        // In the troop's own coordinates: heading right, the riders stand 70 behind and each rank
        // spreads 60 apart in y; heading down, they stand 80 behind and spread in x.
        std::array<Point, 6> places;
        std::array<bool, 6> isMirrored;
    } cases[] = {
        {{100, 0},
         {{{0, 0}, {0, 60}, {0, -60}, {-70, 5}, {-70, 65}, {-70, -55}}},
         {true, true, true, false, false, false}},
        {{0, 100},
         {{{0, 0}, {60, 0}, {-60, 0}, {5, -80}, {65, -80}, {-55, -80}}},
         {false, false, false, false, false, false}},
        {{-100, 100},
         {{{-95, 5}, {-35, 35}, {25, 65}, {0, 0}, {-60, -30}, {60, 30}}},
         {false, false, false, false, false, false}},
        {{100, 100},
         {{{-60, 25}, {0, 0}, {50, -35}, {-90, -5}, {-30, -30}, {20, -65}}},
         {true, true, true, true, true, true}},
    };
    for (const auto& [to, places, isMirrored] : cases) {
        const auto line = createTrialsLine(globalGroup(), {0, 0}, to);
        const auto& figures = line->troop()->children();
        ASSERT_EQ(figures.size(), 6U);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(figures[i]->position(), places[i]) << to.x << "," << to.y << " #" << i;
            EXPECT_EQ(figures[i]->xScale < 0, isMirrored[i]) << to.x << "," << to.y << " #" << i;
        }
        line->clean();
        display::remove(line);
    }
}

TEST_F(MarchLine, FootprintsLie45ApartAndFlowOnePointEvery15Ms) {
    // One footprint at 0 and one more for each full 45 points: 44 gives one, 100 gives three.
    const auto shortLine = createTrialsLine(globalGroup(), {0, 0}, {44, 0});
    EXPECT_EQ(feetOf(shortLine).size(), 1U);
    wait(150ms);
    EXPECT_EQ(feetOf(shortLine)[0]->x, 0);
    shortLine->clean();

    const auto line = createTrialsLine(globalGroup(), {10, 20}, {110, 20}, {}, {.red = 1, .green = 2, .blue = 3});
    EXPECT_EQ(line->position(), (Point{10, 20}));
    const auto feet = feetOf(line);
    ASSERT_EQ(feet.size(), 3U);
    for (std::size_t i = 0; i < feet.size(); ++i) {
        EXPECT_EQ(feet[i]->x, 45.0 * double(i));
        EXPECT_DOUBLE_EQ(feet[i]->xScale, 0.5);
        const auto foot = feet[i].as<display::GroupObject>()->child(0);
        EXPECT_EQ(foot->rotation, 135);
        EXPECT_EQ(foot->y, 5);
        EXPECT_EQ(foot->fill, decltype(foot->fill)(Color::rgb(1, 2, 3)));
    }
    while (feet[0]->x == 0) engine::step(15ms);
    // The loop above stops at the first move, so the ten steps below count from a known moment: 1
    // + 10 = 11.
    EXPECT_EQ(feet[0]->x, 1);
    EXPECT_EQ(feet[2]->x, 0) << "past the last foot's place, back to the start";
    for (int tick = 0; tick < 10; ++tick) engine::step(15ms);
    EXPECT_EQ(feet[0]->x, 11);
    line->clean();
}

TEST_F(MarchLine, TheTroopStandsWhereTheClockHasBroughtItAndGoesOnArrival) {
    int arrived = 0;
    const auto line = createTrialsLine(globalGroup(), {0, 0}, {100, 0}, [&] { ++arrived; });
    const auto now = serverClock::now();
    // 25 of 100 seconds are gone, so the troop stands at 25 of the 100 points.
    line->setMovePhase(now - 25, now + 75);
    EXPECT_EQ(line->troop()->x, 25);
    passSeconds(75);
    wait(50ms);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(line->troop()->isVisible);
    line->clean();
}

}  // namespace
