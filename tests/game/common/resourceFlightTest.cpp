#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "game/common/gainEffects.h"
#include "platform/tweenWatch.h"
#include "tests/game/common/screenTest.h"

namespace {

/// A flight as it set off: when, from where, and its values.
struct Flight {
    Object icon;
    Millis at;
    Point from;
    tween::Options values;
};

class ResourceFlight : public CommonScreenTest {
protected:
    void SetUp() override {
        CommonScreenTest::SetUp();
        tween::setStartListener([this](const Object& object, const tween::Options& options, bool) {
            flights.push_back({object, clock, object->position(), options});
        });
    }

    void TearDown() override {
        tween::setStartListener({});
        tween::cancelAll();
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }

    void pass(Millis span) {
        for (Millis passed{}; passed < span; passed += 2ms) {
            engine::step(2ms);
            clock += 2ms;
        }
    }

    std::vector<Flight> flights;
    Millis clock{};
};

bool isWhole(double value) {
    return value == std::round(value);
}

// For wood alone: 20 start points, a whole x from -100 to 740 and a whole y from 500 to 1500, each sending an icon
// every 200 ms from 0 to 1000 ms, straight to the wood's slot at (150, 20) in a whole 900 to 1100 ms; each icon turns
// over every 150 ms; 700 ms after the call "+" and the amount show 60 from the top at the slot and rise to 20 in a
// second, fading to 0.8.
TEST_F(ResourceFlight, EachGainedKindStreamsOneHundredAndTwentyIconsToItsSlot) {
    std::vector<double> times;
    for (int call = 0; call < 40; ++call) {
        flights.clear();
        clock = {};
        gameUiMod::showResourceAwardEffect({0, 0, 500, 0, 0});
        pass(1010ms);
        std::vector<Flight> icons;
        for (const auto& flight : flights) {
            if (flight.values.x && flight.values.y == 20) icons.push_back(flight);
        }
        ASSERT_EQ(icons.size(), 120u);
        std::map<std::pair<double, double>, std::vector<Millis>> byStart;
        for (const auto& [icon, at, from, values] : icons) {
            EXPECT_EQ(values.x, 150);
            EXPECT_EQ(values.easing, easing::linear);
            EXPECT_TRUE(isWhole(from.x) && isWhole(from.y));
            EXPECT_GE(from.x, -100);
            EXPECT_LE(from.x, SCREEN_W + 100);
            EXPECT_GE(from.y, 500);
            EXPECT_LE(from.y, 1500);
            byStart[{from.x, from.y}].push_back(at);
            times.push_back(static_cast<double>(values.time.count()));
        }
        EXPECT_EQ(byStart.size(), 20u);
        for (const auto& [start, launches] : byStart) {
            std::set<long> waves;
            for (const Millis at : launches) waves.insert(std::lround(at.count() / 200.0));
            EXPECT_EQ(waves, (std::set<long>{0, 1, 2, 3, 4, 5}));
        }
        const auto amounts =
            std::ranges::count_if(flights, [](const Flight& flight) { return flight.values.alpha.has_value(); });
        EXPECT_EQ(amounts, 1);
        for (const auto& [text, at, from, values] : flights) {
            if (!values.alpha) continue;
            EXPECT_NEAR(static_cast<double>(at.count()), 700, 4);
            EXPECT_EQ(from, (Point{150, 60}));
            EXPECT_EQ(values.y, 20);
            EXPECT_EQ(values.alpha, 0.8);
            EXPECT_EQ(values.time, 1000ms);
        }
        tween::cancelAll();
        globalGroup()->removeChildren();
    }
    EXPECT_TRUE(std::ranges::all_of(times, isWhole));
    EXPECT_EQ(std::ranges::min(times), 900);
    EXPECT_EQ(std::ranges::max(times), 1100);
}

TEST_F(ResourceFlight, AnIconTurnsOverEveryHundredAndFiftyMilliseconds) {
    gameUiMod::showResourceAwardEffect({0, 0, 500, 0, 0});
    pass(2ms);
    ASSERT_FALSE(flights.empty());
    const Object icon = flights.front().icon;
    const double facing = icon->xScale;
    pass(140ms);
    EXPECT_EQ(icon->xScale, facing);
    pass(20ms);
    EXPECT_EQ(icon->xScale, -facing);
    pass(150ms);
    EXPECT_EQ(icon->xScale, facing);
}

}  // namespace
