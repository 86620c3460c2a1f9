/*
 * Steps the engine through virtual time until an eagle shows itself in the sky layer, then
 * measures its flight over two more steps. The seed and the virtual clock have to be set before
 * the layer is made, so that each run takes the same course.
 */
#include "base/random.h"
#include "game/common/map/mapDynamicMod.h"
#include "platform/clock.h"
#include "tests/game/world/worldTest.h"

namespace {

class Eagles : public WorldTest {
protected:
    void TearDown() override {
        // The sky is cleaned up while the world of the base class still stands.
        mapDynamicMod::cleanMapDynamic();
        WorldTest::TearDown();
    }
};

// An eagle, drawn at four tenths and turned to head up and right, flies 1.5 points right and up each 30 ms.
TEST_F(Eagles, AnEagleFliesUpAndRightInStepsOf30Ms) {
    rng::seed(3);
    deviceClock::useVirtual(1'000'000);
    const auto ground = display::newGroup(globalGroup());
    const auto sky = mapDynamicMod::initMapDynamic();
    ground->insert(sky);
    Object bird;
    // Waits 900 s at most, which is 30000 steps of 30 ms, and ends with the step that first shows
    // a bird.
    for (Millis passed{}; passed < 900s && !bird; passed += 30ms) {
        engine::step(30ms);
        for (const auto& child : sky->children()) {
            if (child->isVisible) bird = child;
        }
    }
    ASSERT_TRUE(bird);
    // The negative xScale mirrors the picture.
    EXPECT_DOUBLE_EQ(bird->xScale, -0.4);
    EXPECT_DOUBLE_EQ(bird->yScale, 0.4);
    const Point start = bird->position();
    engine::step(30ms);
    EXPECT_DOUBLE_EQ(bird->x - start.x, 1.5);
    // Display y grows downwards, so flying up makes it smaller.
    EXPECT_DOUBLE_EQ(bird->y - start.y, -1.5);
    engine::step(30ms);
    EXPECT_DOUBLE_EQ(bird->x - start.x, 3);
    EXPECT_DOUBLE_EQ(bird->y - start.y, -3);
}

}  // namespace
