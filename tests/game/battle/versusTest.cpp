/*
 * Runs the versus panel on a virtual clock and checks how it leaves the shared random generator,
 * that a tap still leads to a single hand-over, and how wide the two parts of the power bar are.
 * The generator tests let the panel run, draw one number and compare it with a sequence rebuilt
 * from a known seed. Rebuilding reseeds that same generator, so the panel's number has to be drawn
 * first.
 */
#include "base/random.h"
#include "game/battle/screens/battleEntrance.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/inspect.h"
#include "tests/ui/media/stageTest.h"

namespace {

class Versus : public StageTest {
protected:
    // The fraction matters: the pointer's phase, 950 ms on, falls at 1'000'001.35 and the end of
    // an 1100 ms wait at 1'000'001.5, so both lie in second 1'000'001.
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

// The bar is split in the ratio of the powers, but neither side's part is less than a hundredth of it.
TEST_F(Versus, TheBarIsSplitByThePowersWithinAHundredthOfEitherEnd) {
    struct Case {
        std::int64_t powerA, powerB;
        double shareA;
    };
    // 300 of 400 gives 0.75. 1 of 1001 would be about 0.001 and is raised to 0.01, and its mirror
    // is lowered to 0.99. 1 of 100 sits on the limit, 2 of 100 just inside it.
    for (const auto& [powerA, powerB, shareA] :
         {Case{300, 100, 0.75}, Case{1, 1000, 0.01}, Case{1000, 1, 0.99}, Case{1, 99, 0.01}, Case{2, 98, 0.02}}) {
        SCOPED_TRACE(powerA);
        // Otherwise the bar of the previous case could still be among the visible items.
        view->removeChildren();
        battleEntrance::battleVersus_view(
            {.parent = view, .sides = {{"甲", powerA}, {"乙", powerB}}, .startSide = "A", .handOver = [](Millis) {}});
        wait(1100ms);
        std::map<std::string, Bounds> parts;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name.ends_with("power_bar_1") || item.name.ends_with("power_bar_2"))
                parts[item.name] = item.bounds;
        }
        ASSERT_EQ(parts.size(), 2U);
        // The map is ordered by name, so the part ending in 1, side A's, comes first.
        const Bounds a = parts.begin()->second;
        const Bounds b = std::next(parts.begin())->second;
        EXPECT_NEAR(a.xMin, (SCREEN_W - 391) / 2, 0.01);
        EXPECT_NEAR(a.width(), 391 * shareA, 0.01);
        EXPECT_NEAR(b.xMin, a.xMax, 0.01);
        EXPECT_NEAR(b.width(), 391 * (1 - shareA), 0.01);
    }
}

}  // namespace
