/*
 * Shows the gain banners for experience, fight power and reputation, and checks their starting
 * height and the title picture they carry. The first two are looked up on the shared global layer,
 * the third is returned by its call.
 */
#include "core/globals.h"
#include "game/role/screens/flyUps.h"
#include "platform/inspect.h"
#include "tests/support/modelTest.h"

namespace {

class FlyUps : public ModelTest {
protected:
    // The newest banner is the layer's last child, so this must be read before anything else is
    // added there.
    static Group lastOnTheSharedLayer() {
        const auto layer = globalGroup();
        return layer->child(layer->numChildren() - 1).as<display::GroupObject>();
    }

    static bool holds(const Group& banner, std::string_view name) {
        return std::ranges::count(inspect::namesUnder(banner, 20), name, &inspect::Named::name) > 0;
    }
};

// The exp starts 260 points above the middle of the screen, the power 210, and an alliance gain by default 180.
TEST_F(FlyUps, EachGainStartsAtItsHeight) {
    levelMod::showExpFlyUp(12);
    EXPECT_EQ(lastOnTheSharedLayer()->y, HALF_H - 260);
    EXPECT_TRUE(holds(lastOnTheSharedLayer(), "text_effect_role_exp"));
    levelMod::showPowerFlyUp(40);
    EXPECT_EQ(lastOnTheSharedLayer()->y, HALF_H - 210);
    EXPECT_TRUE(holds(lastOnTheSharedLayer(), "text_effect_fight_power"));
    const auto gain = levelMod::reputationEffect({.num = 5});
    EXPECT_EQ(gain->y, HALF_H - 180);
    EXPECT_TRUE(holds(gain, "text_effect_reputation"));
    // The layer is shared, so the test takes its banners off again.
    globalGroup()->removeChildren();
}

}  // namespace
