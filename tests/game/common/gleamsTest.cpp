#include <algorithm>
#include <cmath>

#include "game/common/awardBox.h"
#include "game/common/mysteryBattleResult.h"
#include "platform/tween.h"
#include "platform/tweenWatch.h"
#include "tests/game/common/screenTest.h"

namespace {

using CommonGleams = CommonScreenTest;

// The shine title's highlight is seen through a mask at half width that moves 4 points each 10 ms from -180 and goes
// back to -180 once it is past 200: one sweep of 96 steps, 960 ms.
TEST_F(CommonGleams, TheShineTitlesHighlightSweepsFromLeftToRightAgainAndAgain) {
    gameUiMod::show_awardBox({.itemList = {{.Type = enums::goodsType::WOOD, .Count = 1}}});
    wait(3s);
    const auto lights = shown("gain_text_2");
    ASSERT_EQ(lights.size(), 1u);
    const Object light = lights.front();
    EXPECT_EQ(light->maskScaleX, 0.5);
    EXPECT_EQ(light->maskScaleY, 1);
    double lowest = 1e9;
    double highest = -1e9;
    const double first = light->maskX;
    for (int tick = 0; tick < 96; ++tick) {
        wait(10ms);
        lowest = std::min(lowest, light->maskX);
        highest = std::max(highest, light->maskX);
    }
    EXPECT_NEAR(lowest, -180, 4);
    EXPECT_GE(lowest, -180);
    EXPECT_NEAR(highest, 200, 4);
    EXPECT_LE(highest, 204);
    // A whole sweep later the highlight stands where it stood; half a sweep later it has moved 192 on, round the 384.
    EXPECT_NEAR(light->maskX, first, 4.01);
    wait(480ms);
    EXPECT_NEAR(std::fmod(light->maskX - first + 384 * 2, 384), 192, 4.01);
    globalGroup()->removeChildren();
}

// The realm's win title is swept once by a light at half width, its mask going from -180 to 180 in 500 ms.
TEST_F(CommonGleams, TheMysteryWinsTitleIsSweptOnce) {
    struct Slide {
        Object light;
        double from;
        tween::Options values;
    };
    std::vector<Slide> slides;
    tween::setStartListener([&slides](const Object& object, const tween::Options& options, bool) {
        if (options.maskX) slides.push_back({object, object->maskX, options});
    });
    gameUiMod2::showAllnMysteryBattleResult({.battleResult = BattleResult{}});
    wait(5s);
    tween::setStartListener({});
    ASSERT_EQ(slides.size(), 1u);
    EXPECT_EQ(slides[0].from, -180);
    EXPECT_EQ(slides[0].values.maskX, 180);
    EXPECT_EQ(slides[0].values.time, 500ms);
    EXPECT_EQ(slides[0].light->maskScaleX, 0.5);
    globalGroup()->removeChildren();
}

}  // namespace
