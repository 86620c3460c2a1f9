/*
 * Builds particle systems from parameter tables, advances them in simulated time and compares the
 * particles with values worked out by hand. No real time passes, so the results depend on the
 * steps and, where a variance is given, on the random draws.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "platform/particles/particleSystem.h"

namespace {

particles::System systemOf(const Value& table) {
    return particles::System(particles::readParameters(table));
}

void run(particles::System& system, double seconds) {
    // Steps of 1 ms keep the motion close to the exact curve. Rounding keeps a product such as
    // 509.999 from losing a step.
    for (long step = 0; step < std::lround(seconds * 1000); ++step) system.advance(0.001);
}

TEST(Particles, AThrownParticleFallsAndChangesOverItsLife) {
    auto system = systemOf({{"maxParticles", 100},
                            {"particleLifespan", 1},
                            {"sourcePositionx", 10},
                            {"angle", -90},
                            {"speed", 100},
                            {"gravityx", 80},
                            {"startParticleSize", 40},
                            {"finishParticleSize", 20},
                            {"startColorAlpha", 1}});
    // 100 particles over a life of 1 s come 0.01 s apart, so after 0.51 s the oldest is about 0.5
    // s old, halfway through its life.
    run(system, 0.51);
    const auto& oldest = system.particles().front();
    EXPECT_NEAR(oldest.x, 10 + 80 * 0.5 * 0.5 / 2, 0.2);
    EXPECT_NEAR(oldest.y, -50, 0.2);
    EXPECT_NEAR(oldest.size.at(oldest.progress()), 30, 0.1);
    // No final alpha is given and it counts as 0, so half of the way from 1 is 0.5.
    EXPECT_NEAR(oldest.color[3].at(oldest.progress()), 0.5, 0.01);
}

TEST(Particles, ARadialParticleSpiralsInwards) {
    auto system = systemOf({{"emitterType", 1},
                            {"maxParticles", 100},
                            {"particleLifespan", 1},
                            {"maxRadius", 100},
                            {"minRadius", 20},
                            {"rotatePerSecond", 180}});
    run(system, 0.51);
    // At half its life the radius is midway between 100 and 20, which is 60, and 180 degrees a
    // second have turned it by 90, from the x axis onto the y axis.
    EXPECT_NEAR(system.particles().front().x, 0, 0.5);
    EXPECT_NEAR(system.particles().front().y, 60, 0.5);
}

TEST(Particles, TheCountIsCappedAndRunsOutAfterTheDuration) {
    // The lifespans vary, and a particle that has just died is replaced a moment later: the count at a given time
    // depends on the draws, so they are the same in every run, whatever ran before.
    rng::seed(1);
    auto system =
        systemOf({{"maxParticles", 30}, {"particleLifespan", 0.2}, {"particleLifespanVariance", 4.1}, {"duration", 3}});
    run(system, 2);
    EXPECT_EQ(system.particles().size(), 30u);
    // The last particles are born at 3 s and live at most 0.2 + 4.1 = 4.3 s, so by 7.4 s none is
    // left.
    run(system, 5.4);
    EXPECT_TRUE(system.particles().empty());
}

TEST(Particles, AbsurdTablesAreHarmless) {
    for (const Value& table : {Value(), Value{{"maxParticles", 1e12}}, Value{{"maxParticles", -5}},
                               Value{{"maxParticles", 1e12}, {"particleLifespan", 0.02}}}) {
        auto system = systemOf(table);
        // One step of a whole hour: neither the count asked for nor the length of the step may
        // push the number of particles above 2000.
        system.advance(3600);
        EXPECT_LE(system.particles().size(), 2000u);
    }
}

}  // namespace
