/*
 * Checks the timing and slant of the rain by listening to the tweens it starts instead of looking
 * at the screen. The fixture's listener records every image tween with its frame name, and the
 * tests step the engine and then pick splashes or drops by that name. Opening a weather comes
 * first, then clearing the record, so that only the stepped time is counted.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "core/globals.h"
#include "game/common/weatherMod.h"
#include "platform/shapes.h"
#include "platform/tweenWatch.h"
#include "tests/game/city/weatherStageTest.h"

namespace {

using weatherMod::Kind;

struct Made {
    std::string frame;
    tween::Options options;
    double startX = 0;
};

class RainTweens : public WeatherStageTest {
protected:
    void SetUp() override {
        WeatherStageTest::SetUp();
        // Reports the object as its tween starts, so x is still the place the drop falls from.
        // Objects that are not images are left out.
        tween::setStartListener([this](const Object& object, const tween::Options& options, bool) {
            const auto image = object.as<display::ImageObject>();
            if (image) made.push_back({image->frame().name, options, image->x});
        });
    }

    void TearDown() override {
        // The listener holds a pointer to this fixture and must be gone before the fixture is.
        tween::setStartListener({});
        WeatherStageTest::TearDown();
    }

    std::vector<Made> madeOn(std::string_view frame) const {
        std::vector<Made> found;
        for (const auto& each : made) {
            if (each.frame == frame) found.push_back(each);
        }
        return found;
    }

    std::vector<Made> made;
};

// A burst a second: a splash that waits 400 ms and then spreads for 1.2 to 2 s, and five waves of drops 200 ms apart,
// each drop falling to 100 points above the foot of the screen after 10 to 500 ms.
TEST_F(RainTweens, AHeavyRainFallsSlantedInWavesOfFifteen) {
    weatherMod::open(stage, Kind::rain_heavy);
    // Drops whatever opening the weather has started, leaving only the burst of the next second.
    made.clear();
    engine::step(1s);
    const auto splashes = madeOn("rain_2");
    ASSERT_EQ(splashes.size(), 1U);
    const auto& splash = splashes[0].options;
    EXPECT_EQ(splash.delay, 400ms);
    EXPECT_GE(splash.time, 1200ms);
    EXPECT_LE(splash.time, 2000ms);
    EXPECT_EQ(std::fmod(splash.time.count(), 100), 0);
    EXPECT_EQ(splash.scale, 0.47);
    EXPECT_EQ(splash.alpha, 0.3);
    // Five waves of 15 drops make 75. The steps end just as the next burst begins, before its own
    // first wave is due.
    for (int wave = 0; wave < 5; ++wave) engine::step(200ms);
    const auto drops = madeOn("rain_3");
    ASSERT_EQ(drops.size(), 75U);
    // The sideways way of a fall at 10 degrees: the height times the tangent, with the fall
    // counted from 78 points above the top of the screen.
    const double drift = (SCREEN_H - 100 + 78) * std::tan(10 * std::numbers::pi / 180);
    for (const auto& [frame, options, startX] : drops) {
        EXPECT_EQ(options.time, 550ms);
        EXPECT_EQ(options.y, SCREEN_H - 100);
        EXPECT_NEAR(*options.x - startX, drift, 1e-6);
        EXPECT_GE(options.delay, 10ms);
        EXPECT_LE(options.delay, 500ms);
        EXPECT_EQ(std::fmod(options.delay.count(), 10), 0);
    }
}

TEST_F(RainTweens, DrizzleAndSlantingRainHaveTheirOwnWaves) {
    const struct {
        Kind kind;
        std::size_t drops;
        Millis fall;
    } cases[] = {{Kind::rain_drizzle, 9, 600ms}, {Kind::rain_middle, 11, 500ms}, {Kind::rain_sideling, 20, 550ms}};
    for (const auto& [kind, drops, fall] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Without this the previous case's rain would still have time left and would resume in
        // place of the new kind.
        weatherMod::forget();
        weatherMod::open(stage, kind);
        made.clear();
        // The first wave of the first burst.
        engine::step(1s);
        // A step of its own, since the burst started by the first step sets off its first wave 200
        // ms later.
        engine::step(200ms);
        const auto falling = madeOn("rain_3");
        ASSERT_EQ(falling.size(), drops);
        for (const auto& each : falling) EXPECT_EQ(each.options.time, fall);
    }
}

// Two seconds before its end the rain fades away in a second.
TEST_F(RainTweens, TheRainFadesTwoSecondsBeforeItsEnd) {
    weatherMod::open(stage, Kind::rain_middle);
    std::vector<tween::Options> fades;
    // Takes the place of the fixture's recording listener and keeps only fades to zero of the
    // screen group's first child.
    tween::setStartListener([&](const Object& object, const tween::Options& options, bool) {
        if (object == stage.screenGroup->child(0) && options.alpha == 0) fades.push_back(options);
    });
    // The rain lasts 180 seconds, so nothing may fade through second 177 and the fade starts at
    // 178.
    for (int second = 0; second < 177; ++second) engine::step(1s);
    EXPECT_TRUE(fades.empty());
    engine::step(1s);
    ASSERT_FALSE(fades.empty());
    EXPECT_EQ(fades[0].time, 1s);
}

}  // namespace
