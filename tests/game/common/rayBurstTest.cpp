#include <algorithm>
#include <cmath>

#include "game/common/celebrationParts.h"
#include "game/common/shineEffects.h"
#include "platform/tweenWatch.h"
#include "tests/game/common/screenTest.h"

namespace {

/// A tween as it was made, with where its object stood then.
struct Made {
    Object object;
    double rotation;
    tween::Options values;
};

class RayBurst : public CommonScreenTest {
protected:
    void SetUp() override {
        CommonScreenTest::SetUp();
        tween::setStartListener([this](const Object& object, const tween::Options& options, bool) {
            made.push_back({object, object->rotation, options});
        });
    }

    void TearDown() override {
        tween::setStartListener({});
        tween::cancelAll();
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }

    std::vector<Made> made;
};

bool isWhole(double value) {
    return value == std::round(value);
}

// Twenty rays start from the burst's centre, shifted by a whole -10 to 10 each way, at a thousandth of their size,
// ray i at (i - 1) x 45 degrees; each stretches to 1.2 x 2 and fades to 0.001 in 1200 ms (out-cubic) after a random
// 100 to 800 ms, turning a whole 5 to 10 degrees further, and starts again 10 to 20 degrees on.
TEST_F(RayBurst, TwentyRaysCreepRoundInEightDirections) {
    std::vector<double> offsets;
    std::vector<double> delays;
    std::vector<double> turns;
    std::vector<double> steps;
    for (int burst = 0; burst < 50; ++burst) {
        made.clear();
        const auto rays = gameUiMod::createRayLine(globalGroup());
        ASSERT_EQ(rays->numChildren(), 20);
        std::vector<double> angles;
        for (const Object& ray : rays->children()) {
            angles.push_back(ray->rotation);
            offsets.push_back(ray->x);
            offsets.push_back(ray->y);
            EXPECT_DOUBLE_EQ(ray->xScale, 0.001);
            EXPECT_DOUBLE_EQ(ray->yScale, 0.001);
            EXPECT_DOUBLE_EQ(ray->alpha, 1);
        }
        std::ranges::sort(angles);
        for (int i = 0; i < 20; ++i) ASSERT_DOUBLE_EQ(angles[i], i * 45.0);
        ASSERT_EQ(made.size(), 20u);
        for (const auto& [ray, from, values] : made) {
            EXPECT_EQ(values.time, 1200ms);
            EXPECT_EQ(values.xScale, 1.2);
            EXPECT_EQ(values.yScale, 2);
            EXPECT_EQ(values.alpha, 0.001);
            EXPECT_EQ(values.easing, easing::outCubic);
            delays.push_back(static_cast<double>(values.delay.count()));
            turns.push_back(*values.rotation - from);
        }
        const auto first = made;
        made.clear();
        wait(2010ms);
        ASSERT_EQ(made.size(), 20u) << "every ray has begun its next round";
        for (const auto& next : made) {
            const auto before = std::ranges::find(first, next.object, &Made::object);
            ASSERT_NE(before, first.end());
            steps.push_back(next.rotation - before->rotation);
        }
        tween::cancelAll();
        globalGroup()->removeChildren();
    }
    const auto expectRange = [](const std::vector<double>& values, double low, double high, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(std::ranges::all_of(values, isWhole));
        EXPECT_EQ(std::ranges::min(values), low);
        EXPECT_EQ(std::ranges::max(values), high);
    };
    expectRange(offsets, -10, 10, "offset");
    expectRange(delays, 100, 800, "delay");
    expectRange(turns, 5, 10, "turn");
    expectRange(steps, 10, 20, "step");
}

// A full-screen star field holds a whole 8 to 10 stars, each at a whole point 50 in from the sides, from 50 below the
// top to the middle; each shrinks to half and 0.7 and grows back, linearly, each half in a random 200 to 600 ms.
TEST_F(RayBurst, AStarFieldTwinklesOverTheUpperHalf) {
    std::vector<double> counts;
    std::vector<double> xs;
    std::vector<double> ys;
    std::vector<double> times;
    for (int field = 0; field < 1500; ++field) {
        made.clear();
        const auto stars = celebration::addStarField(globalGroup());
        counts.push_back(stars->numChildren());
        for (const Object& star : stars->children()) {
            const Point place = star->localToContent();
            xs.push_back(place.x);
            ys.push_back(place.y);
        }
        for (const auto& [star, from, values] : made) {
            times.push_back(static_cast<double>(values.time.count()));
            EXPECT_EQ(values.easing, easing::linear);
            const bool shrinks = values.alpha == 0.7;
            EXPECT_EQ(values.scale, shrinks ? 0.5 : 1.0);
            if (!shrinks) {
                EXPECT_EQ(values.alpha, 1);
            }
        }
        // Some fields wait for the stars to grow back.
        if (field % 100 == 0) {
            made.clear();
            wait(1300ms);
            for (const auto& [star, from, values] : made) times.push_back(static_cast<double>(values.time.count()));
        }
        tween::cancelAll();
        globalGroup()->removeChildren();
    }
    EXPECT_EQ(std::ranges::min(counts), 8);
    EXPECT_EQ(std::ranges::max(counts), 10);
    EXPECT_TRUE(std::ranges::all_of(xs, isWhole));
    EXPECT_TRUE(std::ranges::all_of(ys, isWhole));
    EXPECT_EQ(std::ranges::min(xs), 50);
    EXPECT_EQ(std::ranges::max(xs), SCREEN_W - 50);
    EXPECT_EQ(std::ranges::min(ys), 50);
    EXPECT_EQ(std::ranges::max(ys), HALF_H);
    EXPECT_EQ(std::ranges::min(times), 200);
    EXPECT_EQ(std::ranges::max(times), 600);
}

// Seven stars rise from a whole point, x -90 to 90 and y 100 to 170, after a whole 100 to 200 ms, to a whole y of 10
// to 30 in 1200 to 1500 ms, and meanwhile pulse to 0.4 and 0.7 and back, out-elastic, each half in 100 to 200 ms and
// each turning them 10 degrees further.
TEST_F(RayBurst, TwinklingStarsRiseAndPulse) {
    std::vector<double> xs, ys, delays, times, tops, pulses;
    for (int group = 0; group < 150; ++group) {
        made.clear();
        const auto stars = gameUiMod::starEffect(globalGroup());
        ASSERT_EQ(stars->numChildren(), 7);
        int rises = 0;
        for (const auto& [star, from, values] : made) {
            if (values.y) {
                ++rises;
                xs.push_back(star->x);
                ys.push_back(star->y);
                delays.push_back(static_cast<double>(values.delay.count()));
                times.push_back(static_cast<double>(values.time.count()));
                tops.push_back(*values.y);
            } else {
                EXPECT_EQ(values.scale, 0.4);
                EXPECT_EQ(values.alpha, 0.7);
                EXPECT_EQ(*values.rotation - from, 10);
                EXPECT_EQ(values.easing, easing::outElastic);
                pulses.push_back(static_cast<double>(values.time.count()));
            }
        }
        EXPECT_EQ(rises, 7);
        made.clear();
        wait(202ms);
        for (const auto& [star, from, values] : made) {
            if (values.y) continue;
            if (values.scale == 1.0) {
                EXPECT_EQ(values.alpha, 1);
                EXPECT_EQ(*values.rotation - from, 10);
                pulses.push_back(static_cast<double>(values.time.count()));
            }
        }
        tween::cancelAll();
        globalGroup()->removeChildren();
    }
    const auto expectRange = [](const std::vector<double>& values, double low, double high, const char* what) {
        SCOPED_TRACE(what);
        ASSERT_FALSE(values.empty());
        EXPECT_TRUE(std::ranges::all_of(values, isWhole));
        EXPECT_EQ(std::ranges::min(values), low);
        EXPECT_EQ(std::ranges::max(values), high);
    };
    expectRange(xs, -90, 90, "x");
    expectRange(ys, 100, 170, "y");
    expectRange(delays, 100, 200, "delay");
    expectRange(times, 1200, 1500, "rise");
    expectRange(tops, 10, 30, "top");
    expectRange(pulses, 100, 200, "pulse");
}

}  // namespace
