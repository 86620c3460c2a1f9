/*
 * Checks the screen that presents the awards of a pet summon: its two ways out exclude each other,
 * and its mask and the line above the awards have the right look. Each test opens the screen
 * directly with prepared awards and waits for the reveal to get far enough before it looks.
 */
#include <fmt/format.h>

#include "game/pets/screens/petSummonDialog.h"
#include "tests/game/common/screenTest.h"

namespace {

using PetCallAward = CommonScreenTest;

// "确认" and "再来十次" in one frame, in either order: the first alone runs.
TEST_F(PetCallAward, TheFirstWayOutIsTheOnlyOne) {
    const Awards awards(11, Award{.Type = enums::goodsType::PET_PELLET, .Id = 1, .Count = 1});
    // The last value is how often the callback should run: 再来十次 calls it once, 确认 not at all, and
    // the second button pressed must not change that.
    for (const auto& [first, second, repeats] :
         {std::tuple{"确认", "再来十次", 0}, std::tuple{"再来十次", "确认", 1}}) {
        calls = 0;
        petSummonDialog::createCallAward(petSummonDialog::Kind::tokens, awards, 10, {}, counter());
        // The buttons come only after the awards are revealed, so a shorter wait could find
        // nothing to tap.
        wait(8s);
        ASSERT_TRUE(isShown(first));
        // No wait stands between the two taps, so both are queued before the screen can react to
        // the first.
        for (const auto* button : {first, second}) {
            const Point at = shown(button).front()->contentBounds().center();
            input::postTouch(TouchPhase::began, at);
            input::postTouch(TouchPhase::ended, at);
        }
        wait(100ms);
        EXPECT_EQ(calls, repeats) << first;
        EXPECT_FALSE(isShown("确认"));
    }
}

// The summons' awards show on a dark mask at 90 %, under the line that counts the small fruits, in colour 2.
TEST_F(PetCallAward, TheAwardsStandOnADarkMaskUnderTheFruitsLine) {
    const Awards awards(11, Award{.Type = enums::goodsType::PET_PELLET, .Id = 1, .Count = 1});
    for (const int times : {1, 10}) {
        SCOPED_TRACE(times);
        petSummonDialog::createCallAward(petSummonDialog::Kind::tokens, awards, times, {}, {});
        const auto screen = globalGroup()->children().back().as<display::GroupObject>();
        // The mask is recognised by its size, as the first child that covers the whole screen.
        const auto mask = std::ranges::find_if(screen->children(), [](const Object& child) {
            return child->width() >= SCREEN_W && child->height() >= SCREEN_H;
        });
        ASSERT_NE(mask, screen->children().end());
        EXPECT_DOUBLE_EQ((*mask)->alpha, 0.9);
        wait(3s);
        const auto line = shown(fmt::format("获得{}个小经验果，同时获赠以下物品", times));
        ASSERT_EQ(line.size(), 1U);
        EXPECT_EQ(line.front()->fill, uiMod::getNewColorParams(2));
        globalGroup()->removeChildren();
    }
}

}  // namespace
