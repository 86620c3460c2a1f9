#include <gtest/gtest.h>

#include "game/tasks/model/guideMod.h"
#include "game/tasks/model/guideView.h"
#include "platform/input.h"
#include "platform/shapes.h"
#include "tests/game/common/screenTest.h"

namespace {

class GuideBob : public CommonScreenTest {
protected:
    void TearDown() override {
        guideMod::clean();
        CommonScreenTest::TearDown();
    }

    /// The heights that the object takes over a second, once every 10 ms.
    static std::vector<double> heightsOf(const Object& object) {
        std::vector<double> heights;
        for (int tick = 0; tick < 100; ++tick) {
            wait(10ms);
            heights.push_back(object->y);
        }
        return heights;
    }

    static double largestStep(const std::vector<double>& heights) {
        double largest = 0;
        for (std::size_t i = 1; i < heights.size(); ++i)
            largest = std::max(largest, std::abs(heights[i] - heights[i - 1]));
        return largest;
    }
};

// The next arrow of a waiting line bobs between 827 and 833, a fifth of a point every 10 ms.
TEST_F(GuideBob, TheNextArrowBobsBetweenItsHeightsByAFifth) {
    guideView::speak({{.runs = {{.strs = "民女乃“江湖第一谋士”", .colors = 2}}}}, {}, false);
    wait(400ms);
    const auto arrows = shown("next.png");
    ASSERT_EQ(arrows.size(), 1U);
    const auto heights = heightsOf(arrows.front());
    EXPECT_NEAR(*std::ranges::min_element(heights), 827, 0.21);
    EXPECT_NEAR(*std::ranges::max_element(heights), 833, 0.21);
    EXPECT_NEAR(largestStep(heights), 0.2, 1e-6);
}

// The finger moves four fifths of a point every 10 ms.
TEST_F(GuideBob, TheFingerBobsByFourFifths) {
    guideView::speak({}, {}, true);
    guideView::point({.Rect = std::array<double, 4>{322, 571, 100, 100}}, {});
    const auto fingers = shown("finger");
    ASSERT_EQ(fingers.size(), 1U);
    EXPECT_NEAR(largestStep(heightsOf(fingers.front()->parent())), 0.8, 1e-6);
}

}  // namespace

namespace {

// A tap beside the target blows the spotlight up threefold and lets it shrink back in 600 ms, then fade in 400 ms.
TEST_F(GuideBob, ATapBesideTheTargetPlaysTheSpotlight) {
    guideView::speak({}, {}, true);
    guideView::point({.Rect = std::array<double, 4>{200, 400, 100, 60}}, {});
    wait(50ms);
    display::DisplayObject* spotlight = nullptr;
    display::forEachLeaf(display::stage(), [&](display::DisplayObject& object) {
        const auto* shape = dynamic_cast<const display::ShapeObject*>(&object);
        if (shape && shape->width() == 3 * SCREEN_W) spotlight = object.parent().get();
    });
    ASSERT_TRUE(spotlight);
    input::postTouch(TouchPhase::began, {500, 1000});
    input::postTouch(TouchPhase::ended, {500, 1000});
    engine::step(0ms);
    EXPECT_DOUBLE_EQ(spotlight->maskScaleX, 3);
    EXPECT_DOUBLE_EQ(spotlight->alpha, 1);
    engine::step(599ms);
    EXPECT_GT(spotlight->maskScaleX, 1);
    engine::step(1ms);
    EXPECT_DOUBLE_EQ(spotlight->maskScaleX, 1);
    EXPECT_DOUBLE_EQ(spotlight->alpha, 1);
    engine::step(399ms);
    EXPECT_GT(spotlight->alpha, 0.02);
    engine::step(1ms);
    EXPECT_NEAR(spotlight->alpha, 0.02, 1e-9);
}

}  // namespace
