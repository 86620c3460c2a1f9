/*
 * Checks the scale of the mask through which the light on a title runs, for a gained title and for
 * the two curse results. Each test triggers the effect, waits until the light is on screen and
 * finds it by its picture's name.
 */
#include <fmt/format.h>
#include "game/role/model/titleMod.h"
#include "game/role/screens/curseEffects.h"
#include "game/role/screens/titleAchieveEffect.h"

#include "tests/game/common/screenTest.h"

namespace {

using RoleGleams = CommonScreenTest;

// Both axes are compared at once, since the title effect halves only the horizontal one.
std::pair<double, double> maskScaleOf(const Object& light) {
    return {light->maskScaleX, light->maskScaleY};
}

TEST_F(RoleGleams, AGainedTitleGleamsThroughAMaskHalvedAcrossOnly) {
    table("TcTitle", R"([{"Id": 1, "TimeLimit": 0, "TitleType": 1, "ImageId": 7, "Describe": "d"}])");
    titleMod::showTitleAchieveEffect(1);
    wait(20ms);
    const auto lights = shown("text_title_get_2");
    // An assertion that ends the test is needed here, because front() on an empty list is
    // undefined.
    ASSERT_EQ(lights.size(), 1U);
    EXPECT_EQ(maskScaleOf(lights.front()), std::pair(0.5, 1.0));
}

TEST_F(RoleGleams, ACurseResultGleamsThroughTheMaskAsItIs) {
    for (const auto& [effect, title] : {std::pair{1, "text_curse_success_2"}, std::pair{2, "text_high_effect_2"}}) {
        SCOPED_TRACE(title);
        curseEnemyListDialog::showCurse("仇敌", fromJson<CurseReply>(fmt::format(R"({{"CurseEffect": {}}})", effect)),
                                        [] {});
        wait(6s);
        const auto lights = shown(title);
        ASSERT_EQ(lights.size(), 1U);
        EXPECT_EQ(maskScaleOf(lights.front()), std::pair(1.0, 1.0));
        // The first result is tapped and given a moment before the next effect is shown.
        tap();
        wait(20ms);
    }
}

}  // namespace
