// A petal's flight: where it starts beside its tree, where it lands, how long it flies and how it turns, in three
// phases of a fifth, three fifths and a fifth of its time, fading only in the last.
#include <cmath>
#include <map>

#include "base/random.h"
#include "game/battle/screens/scenery.h"
#include "platform/tweenWatch.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"

namespace {

using battleDialog::SceneryObject;

struct Flight {
    Point start;
    std::vector<tween::Options> phases;
};

class SceneryPetals : public CommonScreenTest {
protected:
    void TearDown() override {
        tween::setStartListener({});
        CommonScreenTest::TearDown();
    }
};

bool isPetal(const Object& object) {
    const auto image = object.as<display::ImageObject>();
    return image && image->frame().name.find("_flutter_") != std::string::npos;
}

TEST_F(SceneryPetals, EachPetalFliesFromBesideItsTreeInThreePhases) {
    std::map<const display::DisplayObject*, Flight> flights;
    tween::setStartListener([&flights](const Object& object, const tween::Options& options, bool) {
        if (!isPetal(object)) return;
        auto& flight = flights[object.get()];
        if (flight.phases.empty()) flight.start = object->position();
        flight.phases.push_back(options);
    });
    // The trees that sway, by scene: where they stand.
    std::vector<Point> trees;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        rng::seed(seed);
        const auto scenery = display::make<SceneryObject>(globalGroup());
        for (const Image& image : objectsUnder<display::ImageObject>(scenery)) {
            if (image->frame().name.find("_widget_") != std::string::npos) trees.push_back(image->position());
        }
        scenery->shake();
        pass(5s);
        scenery->removeSelf();
    }
    ASSERT_GT(flights.size(), 40U);
    bool sawRightEdge = false;
    for (const auto& [petal, flight] : flights) {
        ASSERT_EQ(flight.phases.size(), 3U);
        // The tree it fell from: x0 is 20 to 100 px inward of it, y0 53 to 80 px above it.
        const auto tree = std::ranges::find_if(trees, [&flight](Point at) {
            const double inward = at.x == SCREEN_W ? -1 : 1;
            const double across = (flight.start.x - at.x) * inward;
            const double above = at.y - flight.start.y;
            return across >= 20 && across <= 100 && std::fmod(across, 10) == 0 && above >= 53 && above <= 80 &&
                   std::fmod(above - 50, 3) == 0;
        });
        ASSERT_NE(tree, trees.end()) << flight.start.x << "," << flight.start.y;
        const double inward = tree->x == SCREEN_W ? -1 : 1;
        sawRightEdge = sawRightEdge || inward < 0;
        const auto& [first, second, third] = std::tie(flight.phases[0], flight.phases[1], flight.phases[2]);
        const Point landing{*third.x, *third.y};
        const double acrossWay = (landing.x - flight.start.x) * inward;
        const double down = landing.y - flight.start.y;
        EXPECT_GE(acrossWay, 10);
        EXPECT_LE(acrossWay, 250);
        EXPECT_GE(down, 150);
        EXPECT_LE(down, 250);
        // A fifth, three fifths and a fifth of the way.
        EXPECT_NEAR(*first.x, flight.start.x + 0.2 * (landing.x - flight.start.x), 1e-9);
        EXPECT_NEAR(*second.y, flight.start.y + 0.8 * down, 1e-9);
        const double total = static_cast<double>((first.time + second.time + third.time).count());
        const double rest = total - 1300 - 3 * down;
        EXPECT_GE(rest, 20 - 1);
        EXPECT_LE(rest, 400 + 1);
        EXPECT_NEAR(static_cast<double>(first.time.count()), 0.2 * total, 1);
        EXPECT_NEAR(static_cast<double>(second.time.count()), 0.6 * total, 1);
        EXPECT_NEAR(static_cast<double>(third.time.count()), 0.2 * total, 1);
        // Turned by 90° to 270° in all, by its shares.
        const double turn = *third.rotation;
        EXPECT_GE(turn, 90);
        EXPECT_LE(turn, 270);
        EXPECT_NEAR(*first.rotation, 0.2 * turn, 1e-9);
        EXPECT_NEAR(*second.rotation, 0.8 * turn, 1e-9);
        // It grows back in the first phase after a start of up to 100 ms, and fades only in the last.
        EXPECT_TRUE(first.scale.has_value());
        EXPECT_LE(first.delay, 100ms);
        EXPECT_FALSE(first.alpha.has_value());
        EXPECT_FALSE(second.alpha.has_value());
        EXPECT_EQ(third.alpha, 0);
        for (const auto& phase : flight.phases) EXPECT_EQ(phase.tag, "petal_fall");
    }
    EXPECT_TRUE(sawRightEdge);
}

}  // namespace
