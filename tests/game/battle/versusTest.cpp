#include "base/random.h"
#include "game/battle/screens/battleEntrance.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "tests/ui/media/stageTest.h"

namespace {

class Versus : public StageTest {
protected:
    void SetUp() override { deviceClock::useVirtual(1'000'000.4); }

    void show() {
        battleEntrance::battleVersus_view({.parent = view,
                                           .sides = {{"甲", 300}, {"乙", 100}},
                                           .startSide = "B",
                                           .randomSeed = 7,
                                           .handOver = [this](Millis) { ++calls; }});
    }

    /// What the generator gives after being seeded so and drawing `drawn` numbers.
    static double drawAfter(std::uint64_t seed, int drawn) {
        rng::seed(seed);
        for (int draw = 0; draw < drawn; ++draw) rng::fraction();
        return rng::fraction();
    }
};

TEST_F(Versus, ThePointerLeavesTheGeneratorSeededFromTheClockWithOneNumberDrawn) {
    show();
    // The pointer's phase begins 950 ms after the panel, within the same second of the clock.
    wait(1100ms);
    const double next = rng::fraction();
    EXPECT_EQ(next, drawAfter(1'000'001, 1));
}

TEST_F(Versus, ATapBeforeThePointerLeavesTheGeneratorAlone) {
    rng::seed(5);
    show();
    wait(300ms);
    input::postTouch(TouchPhase::began, SCREEN_CENTER);
    input::postTouch(TouchPhase::ended, SCREEN_CENTER);
    wait(3s);
    const double next = rng::fraction();
    EXPECT_EQ(next, drawAfter(5, 0));
    EXPECT_EQ(calls, 1);
}

}  // namespace
