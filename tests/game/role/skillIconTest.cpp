#include <gmock/gmock.h>

#include "game/common/activateSkillIcon.h"
#include "platform/inspect.h"
#include "tests/support/modelTest.h"

namespace {

using namespace activateSkillMod;
using SkillIconLayers = ModelTest;

// From the bottom: the glow, the round frame, the highlight, the picture and its grey cover; the cover's mask slides
// down 140 points for an empty cooldown and not at all for a full one.
TEST_F(SkillIconLayers, TheCoverSlidesWithTheCooldownAndTheGlowGivesWayToTheHighlight) {
    const auto icon = createActivateSkillIcon(display::newGroup(), 5);
    ASSERT_EQ(icon->numChildren(), 5);
    const auto glow = icon->child(0);
    const auto highlight = icon->child(2);
    const auto cover = icon->child(4);
    EXPECT_EQ(glow->xScale, 1.35);
    const auto names = inspect::namesUnder(icon, 10);
    std::vector<std::string> pictures;
    for (const auto& named : names) pictures.push_back(named.name);
    EXPECT_THAT(pictures, testing::IsSupersetOf({"assets/unpack/icon/frame/box_round_bg.png", "activate_skill_select",
                                                 "assets/unpack/icon/activateskill/activate_skill5.png"}));
    EXPECT_FALSE(glow->isVisible);
    EXPECT_FALSE(highlight->isVisible);
    EXPECT_FALSE(cover->isVisible);

    const struct { double fraction, maskY; } cases[] = {{1.5, 0}, {1, 0}, {0.25, 105}, {0, 140}, {-3, 140}};
    for (const auto& [fraction, maskY] : cases) {
        icon->setCDScale(fraction);
        EXPECT_TRUE(cover->isVisible) << fraction;
        EXPECT_DOUBLE_EQ(cover->maskY, maskY) << fraction;
    }
    icon->setCDScale();
    EXPECT_FALSE(cover->isVisible);

    icon->setInUse(true);
    EXPECT_TRUE(glow->isVisible);
    icon->setLight(true);
    EXPECT_FALSE(glow->isVisible);
    EXPECT_TRUE(highlight->isVisible);
    icon->setLight(false);
    EXPECT_TRUE(glow->isVisible);
    icon->setInUse(false);
    EXPECT_FALSE(glow->isVisible);
}

}  // namespace
