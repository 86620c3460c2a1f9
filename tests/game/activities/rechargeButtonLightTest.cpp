#include <algorithm>

#include "core/globals.h"
#include "game/activities/screens/welfareParts.h"
#include "platform/engine.h"
#include "tests/support/requestTest.h"

namespace {

using RechargeButtonLight = RequestTest;

Object lightStrip(const Group& button) {
    Object strip;
    display::forEachLeaf(button, [&strip](display::DisplayObject& leaf) {
        if (const auto* image = dynamic_cast<const display::ImageObject*>(&leaf);
            image && image->frame().name == "assets/unpack/other/gift_btn_light.png") {
            strip = Object(leaf.shared_from_this());
        }
    });
    return strip;
}

// The light strip starts 140 left of the centre with a step of 0.1; each tick the step grows by 0.1 and the strip
// moves right by it, so after n ticks it stands at -140 + 0.1 * ((n + 1)(n + 2) / 2 - 1). The 76th tick takes it to
// 160.2, past 160: it jumps back to -160 and the step starts again at 0.1, so the next tick brings it to -159.8.
TEST_F(RechargeButtonLight, TheStripSpeedsUpAcrossAndJumpsBackOncePastItsEnd) {
    const auto button = display::make<welfareParts::RechargeButtonObject>(globalGroup(), "text_chongzhi2", 1.0,
                                                                          std::function<void()>{});
    const auto strip = lightStrip(button);
    ASSERT_TRUE(strip);
    EXPECT_DOUBLE_EQ(strip->x, -140);
    for (int tick = 1; tick <= 77; ++tick) {
        engine::step(16ms);
        const double expected = tick < 76 ? -140 + 0.1 * ((tick + 1) * (tick + 2) / 2 - 1) : tick == 76 ? -160 : -159.8;
        EXPECT_NEAR(strip->x, expected, 1e-6) << tick;
    }
    button->stop();
    button->removeSelf();
}

// Of the two stars, the second stands at one of four places around the button's centre, picked anew for every
// cycle: (170, -20), (-160, -30), (-220, 10) or (-180, 0).
TEST_F(RechargeButtonLight, TheSecondStarStandsAtOneOfItsFourPlaces) {
    const std::vector<Point> places{{170, -20}, {-160, -30}, {-220, 10}, {-180, 0}};
    for (int opening = 0; opening < 8; ++opening) {
        const auto button = display::make<welfareParts::RechargeButtonObject>(globalGroup(), "text_chongzhi2", 1.0,
                                                                              std::function<void()>{});
        std::vector<Point> stars;
        display::forEachLeaf(button, [&stars](display::DisplayObject& leaf) {
            if (const auto* image = dynamic_cast<const display::ImageObject*>(&leaf);
                image && image->frame().name == "vip_start") {
                stars.push_back(leaf.position());
            }
        });
        ASSERT_EQ(stars.size(), 2U);
        EXPECT_NE(std::ranges::find(places, stars[1]), places.end()) << stars[1].x << " " << stars[1].y;
        button->stop();
        button->removeSelf();
    }
}

}  // namespace
