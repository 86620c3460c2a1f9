/*
 * Builds the layer of moving scenery over the home city and checks where its pieces stand, how
 * they are scaled and faded, and how they move. Pieces are identified by their coordinates, so a
 * test fetches them while they still stand at their starting points, then plays time forward and
 * measures the handles it kept. Positions are worked out from distance and speed, which is why the
 * spans played are chosen to fall just before or after an event.
 */
#include <gmock/gmock.h>

#include "game/city/screens/cityBuildings.h"
#include "game/city/screens/homemapDynamicMod.h"
#include "tests/support/modelTest.h"

namespace {

using namespace runtime::data;
using homemapDynamicMod::WalkerKind;

class HomeAmbience : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 10}])");
        buildings = display::make<homeMapScene::CityBuildings>(display::newGroup());
        layer = homemapDynamicMod::createDynamicEffect(buildings);
    }

    void TearDown() override {
        homemapDynamicMod::dynamicClean();
        ModelTest::TearDown();
    }

    /// The children of the layer that stand at the point.
    std::vector<Object> at(Point point) const {
        std::vector<Object> found;
        // Only direct children are compared, by where they stand now; a walker that has set out is
        // no longer found at its start.
        for (const Object& child : layer->children()) {
            if (std::abs(child->x - point.x) < 1e-6 && std::abs(child->y - point.y) < 1e-6) found.push_back(child);
        }
        return found;
    }

    static void play(Millis span) {
        // Moves on in steps of 100 ms, so a span between two steps is rounded up: 250 ms would
        // play 300 ms.
        for (Millis passed{}; passed < span; passed += 100ms) engine::step(100ms);
    }

    Shared<homeMapScene::CityBuildings> buildings;
    Group layer;
};

TEST_F(HomeAmbience, TheWaterReedsFlagsAndFallLoopAtTheirPoints) {
    const struct {
        double scale, opacity;
        std::vector<Point> points;
    } loops[] = {
        {1.2, 0.8, {{2275, 780}, {852, 1662}}},
        {1, 0.8, {{2765, 785}, {1170, 1420}}},
        {0.8, 0.8, {{1285, 1340}, {1895, 1025}, {600, 1900}, {151, 1840}, {675, 1764}}},
        {0.75, 1, {{262, 335}}},
        {0.9, 1, {{1148, 695}, {1030, 788}}},
        {1, 1, {{650, 1800}, {2455, 740}, {1385, 1250}, {805, 1680}, {2575, 740}, {930, 1680}, {269, 1827}}},
        {1, 1, {{1975, 960}, {1064, 1508}, {2125, 910}}},
    };
    for (const auto& [scale, opacity, points] : loops) {
        for (const Point point : points) {
            SCOPED_TRACE(testing::PrintToString(point.x) + "," + testing::PrintToString(point.y));
            const auto found = at(point);
            // Exactly one piece per point, so a loop that is missing or placed twice fails before
            // its scale is read.
            ASSERT_EQ(found.size(), 1U);
            EXPECT_EQ(found[0]->xScale, scale);
            EXPECT_EQ(found[0]->yScale, scale);
            EXPECT_EQ(found[0]->alpha, opacity);
        }
    }
}

TEST_F(HomeAmbience, TheForegroundLiesOverTheGateAndTheMainHallAndTheEmittersSmoulder) {
    const std::vector<std::pair<Point, std::string>> foreground = {
        {{1353, 957}, "door"}, {{877.5, 705}, "flag"},   {{709.5, 614}, "flag"},  {{468, 448}, "roof"},
        {{502, 1157}, "wall"}, {{357.5, 1271}, "flag2"}, {{178, 1500.5}, "tower"}};
    for (const auto& [point, name] : foreground) {
        const auto found = at(point);
        ASSERT_EQ(found.size(), 1U) << point.x;
        // The cast gives an empty handle for anything but a picture, which the next check catches.
        const auto image = found[0].as<display::ImageObject>();
        ASSERT_TRUE(image) << point.x;
        EXPECT_EQ(image->frame().name, "assets/unpack/other/home_" + name + "_mask.png");
    }
    // Two of the masks are also reachable through their buildings: the roof through 105 and the
    // door through 414.
    EXPECT_EQ(buildings->find(105)->maskImg, at({468, 448}).at(0));
    EXPECT_EQ(buildings->find(414)->maskImg, at({1353, 957}).at(0));

    const struct {
        Point point;
        double yScale, opacity;
    } emitters[] = {{{1860.5, 606.5}, 0.5, 0.13}, {{1934.5, 569.5}, 0.5, 0.13}, {{1786.5, 434.5}, -1, 0.7}};
    // The third emitter has a negative vertical scale, so it is drawn upside down, and at twice
    // the height of the others.
    for (const auto& [point, yScale, opacity] : emitters) {
        const auto found = at(point);
        ASSERT_EQ(found.size(), 1U) << point.x;
        EXPECT_EQ(found[0]->xScale, 0.5);
        EXPECT_EQ(found[0]->yScale, yScale);
        EXPECT_EQ(found[0]->alpha, opacity);
    }
    const auto smoke = at({1557, 730});
    ASSERT_EQ(smoke.size(), 1U);
    EXPECT_EQ(smoke[0]->xScale, 0.6);
}

TEST_F(HomeAmbience, TheOnlineAwardsBoatBobsAPointAcrossAndThreeDownInTwoSeconds) {
    const auto boat = buildings->find(404);
    ASSERT_TRUE(boat);
    // Taken before any time passes, as the boat's own position changes with every step.
    const Point start = boat->position();
    play(1000ms);
    EXPECT_NEAR(boat->x, start.x + 0.5, 0.01);
    EXPECT_NEAR(boat->y, start.y + 1.5, 0.01);
    play(1000ms);
    EXPECT_NEAR(boat->x, start.x + 1, 0.01);
    EXPECT_NEAR(boat->y, start.y + 3, 0.01);
    // The way back takes as long as the way out, so one full bob lasts four seconds.
    play(2000ms);
    EXPECT_NEAR(boat->x, start.x, 0.01);
    EXPECT_NEAR(boat->y, start.y, 0.01);
}

TEST_F(HomeAmbience, StrollersSetOutFiveSecondsApartAtTenPointsASecond) {
    // The first stroller of the fields walks 1000.9 points to its second waypoint; the second starts 5 s later.
    const auto strollers = at({1358, 930});
    ASSERT_EQ(strollers.size(), 5U);
    play(5000ms);
    const auto distanceFromStart = [](const Object& walker) {
        return (walker->position() - Point{1358, 930}).length();
    };
    std::vector<double> walked;
    for (const auto& stroller : strollers) walked.push_back(distanceFromStart(stroller));
    // Which child leads is not assumed; after sorting, the last entry is the farthest. In 5 s the
    // leader covers 50 points, still on its straight first leg, so the distance from the start
    // equals the way walked. The second is only just due.
    std::ranges::sort(walked);
    EXPECT_NEAR(walked[4], 50, 0.5);
    EXPECT_NEAR(walked[3], 0, 0.5);
    // The fish starts at once, at the same pace, and fades out on its way to the third waypoint.
    const auto fish = at({659, 1844});
    // An empty result means that the fish has left this point.
    ASSERT_TRUE(fish.empty());
}

TEST_F(HomeAmbience, TownStrollersSetOutFromTheHallFiveSecondsApartAtTenPointsASecond) {
    // The line through the town starts at (420, 430); the second waypoint lies 91.9 points away.
    const auto strollers = at({420, 430});
    ASSERT_EQ(strollers.size(), 5U);
    for (const auto& stroller : strollers) {
        // The figure is the first child of its walking group, and the sign of its horizontal scale
        // tells which way it faces.
        EXPECT_EQ(stroller.as<display::GroupObject>()->child(0)->xScale, 0.5);
    }
    play(5000ms);
    std::vector<double> walked;
    for (const auto& stroller : strollers) walked.push_back((stroller->position() - Point{420, 430}).length());
    std::ranges::sort(walked);
    EXPECT_NEAR(walked[4], 50, 0.5);
    EXPECT_NEAR(walked[3], 0, 0.5);
    // The first reaches the ninth waypoint, 718.1 points along, at 71.8 s, and turns round for the tenth.
    const auto first = *std::ranges::max_element(strollers, {}, [](const Object& stroller) {
        return (stroller->position() - Point{420, 430}).length();
    });
    // The leader is picked at 5 s, while distance from the start still ranks the walkers; the
    // handle then follows that same one round the bends.
    const auto facing = [&first] { return first.as<display::GroupObject>()->child(0)->xScale; };
    // Now 70 s have passed and 700 points are walked, short of the turn at 718.1; five seconds
    // later it is 750 and the figure is mirrored.
    play(65000ms);
    EXPECT_EQ(facing(), 0.5);
    play(5000ms);
    EXPECT_EQ(facing(), -0.5);
}

TEST_F(HomeAmbience, TheSpyEagleCrossesTheCityInAboutTwentySixSecondsAndGoes) {
    const int before = layer->numChildren();
    homemapDynamicMod::createHomeDynameic(WalkerKind::spyEagle);
    homemapDynamicMod::createHomeDynameic(WalkerKind::spyEagle);
    ASSERT_EQ(layer->numChildren(), before + 2);
    // New walkers are added at the end, so the last child is the second eagle.
    const Object eagle = layer->child(layer->numChildren() - 1);
    EXPECT_EQ(eagle->position(), Point(477, 1890));
    // 2641.4 points at 100 a second.
    play(13100ms);
    // 13.1 s of 26.414 s is just under half the way, which puts x near 1418.
    EXPECT_NEAR(eagle->x, 477 + (2375 - 477) * 13.1 / 26.414, 2);
    // At 26.3 s both eagles are still under way; 200 ms later, at 26.5 s, the flight of 26.414 s
    // is over and both are gone from the layer.
    play(13200ms);
    EXPECT_EQ(layer->numChildren(), before + 2);
    play(200ms);
    EXPECT_EQ(layer->numChildren(), before);
}

// While the city burns the strollers keep indoors: each vanishes at its next step and walks on unseen; the fish keeps
// its own fading.
TEST_F(HomeAmbience, StrollersHideWhileTheCityBurns) {
    // SetUp built its layer before the fire was set, so it is cleaned away and built again; the
    // new one must be stored, as the lookup searches that member.
    homemapDynamicMod::dynamicClean();
    role.FireEndTime = in(3600);
    layer = homemapDynamicMod::createDynamicEffect(buildings);
    const auto strollers = at({1358, 930});
    ASSERT_EQ(strollers.size(), 5U);
    play(1000ms);
    // After one second only the first stroller has left; the others still stand at x 1358 exactly,
    // because they start 5 s apart.
    const auto walking = std::ranges::find_if(strollers, [](const Object& walker) { return walker->x != 1358; });
    ASSERT_NE(walking, strollers.end());
    // The figure inside is hidden, not the group, which is why the group can still be seen to
    // move.
    EXPECT_FALSE((*walking).as<display::GroupObject>()->child(0)->isVisible);
    EXPECT_LT((*walking)->alpha, 1);
}

}  // namespace
