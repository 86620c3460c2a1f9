/*
 * Builds trials cities in the global group and reads their display tree to pin which parts they
 * draw, at what scale and when each is visible. The parts are found by the start of their picture
 * names through two helpers, because the tests hold no handles to them. One test goes over a
 * foreign and an own city and switches the attack effect on and off; the other follows the smoke
 * by counting the city's children as time passes.
 */
#include <gmock/gmock.h>

#include "game/trials/screens/trialsMap.h"
#include "platform/sprite.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"

namespace {

using TrialsCityLooks = CommonScreenTest;

// An object without a name gives an empty string, so callers can test a prefix without a check of
// their own.
std::string nameOf(const Object& object) {
    const auto names = inspect::namesUnder(object, 1);
    return names.empty() ? std::string() : names.front().name;
}

// Gives the first match in tree order, or an empty handle when there is none; callers assert on
// the handle before they read through it.
Image imageNamed(const Object& root, std::string_view start) {
    for (const auto& image : objectsUnder<display::ImageObject>(root)) {
        if (nameOf(image).starts_with(start)) return image;
    }
    return {};
}

// A city's building and ruins at 65 %, its name plate 166 by 28, its decoration only on the player's own city, its
// attack effect only while it is attacked.
TEST_F(TrialsCityLooks, ACityIsDrawnFromItsParts) {
    for (const bool isOwn : {false, true}) {
        SCOPED_TRACE(isOwn);
        const auto city = display::make<TrialsCityObject>(globalGroup(), 4, isOwn);
        city->setPosition(HALF_W, HALF_H);
        city->setName("7.关卡");
        city->setPhase("normal");
        wait(10ms);
        const auto building = imageNamed(city, "main_building_4");
        ASSERT_TRUE(building);
        EXPECT_DOUBLE_EQ(building->xScale, 0.65);
        EXPECT_DOUBLE_EQ(building->yScale, 0.65);
        const auto ruins = imageNamed(city, "main_building_ruins_1");
        ASSERT_TRUE(ruins);
        EXPECT_DOUBLE_EQ(ruins->xScale, 0.65);
        EXPECT_FALSE(ruins->isVisible);
        const auto plate = imageNamed(city, "world_map_element_name_bg");
        ASSERT_TRUE(plate);
        EXPECT_DOUBLE_EQ(plate->width(), 166);
        EXPECT_DOUBLE_EQ(plate->height(), 28);
        EXPECT_EQ(isShown("trilas_map_army"), isOwn);
        EXPECT_EQ(isShown("trilas_map_flag"), isOwn);
        // The name stands on its plate, the stars under it.
        const auto name = shown("7.关卡");
        ASSERT_EQ(name.size(), 1U);
        EXPECT_DOUBLE_EQ(name.front()->localToContent().y, plate->localToContent().y);
        const auto star = imageNamed(city, "trials_star_bg");
        ASSERT_TRUE(star);
        EXPECT_GT(star->localToContent().y, plate->localToContent().y);

        // The search has no early exit, so with several matches the last one would be kept.
        Sprite attack;
        for (const auto& sprite : objectsUnder<display::SpriteObject>(city)) {
            if (nameOf(sprite).starts_with("world_atk_effect")) attack = sprite;
        }
        ASSERT_TRUE(attack);
        EXPECT_FALSE(attack->isVisible);
        city->setBattle("play");
        EXPECT_TRUE(attack->isVisible);
        city->setBattle("stop");
        EXPECT_FALSE(attack->isVisible);
        // The lookups by shown take no root, so a city left standing from this pass would give the
        // next one two name plates with the same text.
        city->removeSelf();
    }
}

// The smoke plays once at 80 % over the city and removes itself.
TEST_F(TrialsCityLooks, TheSmokePlaysOverTheCity) {
    const auto city = display::make<TrialsCityObject>(globalGroup(), 2, false);
    // Counted before the smoke starts, so that the smoke is the only difference in the later
    // counts.
    const int partsBefore = city->numChildren();
    city->setSmoke();
    // It lies over everything else of the city.
    const auto smoke = city->child(city->numChildren() - 1).as<display::SpriteObject>();
    ASSERT_TRUE(smoke);
    EXPECT_DOUBLE_EQ(smoke->x, city->child(0)->x);
    EXPECT_DOUBLE_EQ(smoke->xScale, 0.8);
    EXPECT_DOUBLE_EQ(smoke->yScale, 0.8);
    // The two waits bracket the end of the pass: the smoke must still be there after 1100 ms and
    // gone after 1400 ms.
    wait(1100ms);
    EXPECT_EQ(city->numChildren(), partsBefore + 1) << "still playing its one pass";
    wait(300ms);
    EXPECT_EQ(city->numChildren(), partsBefore);
}

}  // namespace
