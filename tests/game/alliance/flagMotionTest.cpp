// Where each picture of the moving flags stands, and how it moves tick by tick (a tick every 10 ms).
#include "game/common/flagMod.h"
#include "platform/sprite.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "tests/ui/media/stageTest.h"

namespace {

using FlagMotion = StageTest;

struct Picture {
    const char* name;
    Point position;
    double scale;
    double alpha;
    bool isVisible = true;
};

std::vector<Image> picturesOf(const Shared<flagMod::FlagObject>& flag) {
    std::vector<Image> images;
    for (const auto& child : flag->children()) {
        const auto image = child.as<display::ImageObject>();
        if (image && !child.as<display::SpriteObject>()) images.push_back(image);
    }
    return images;
}

void expectPictures(const std::vector<Image>& images, const std::vector<Picture>& expected) {
    ASSERT_GE(images.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const auto& [name, position, scale, alpha, isVisible] = expected[index];
        SCOPED_TRACE(name);
        EXPECT_TRUE(images[index]->frame().name.ends_with(name)) << images[index]->frame().name;
        EXPECT_EQ(images[index]->position(), position);
        EXPECT_DOUBLE_EQ(images[index]->xScale, scale);
        EXPECT_DOUBLE_EQ(images[index]->alpha, alpha);
        EXPECT_EQ(images[index]->isVisible, isVisible);
    }
}

// The bell: its glow and light fade in by a hundredth a tick; once the bell is whole, the rings show, the dull bell
// goes, and the bell and the light start to move, by 0.05 and 0.07, downward on the screen first... upward in y.
TEST_F(FlagMotion, TheBellFadesInAndThenSwings) {
    const auto still = flagMod::create({.parent = view, .id = 14});
    expectPictures(picturesOf(still), {{"flag_bg_5", {}, 1, 1},
                                       {"flag_bell_effect_3_2", {5, 20}, 1.1, 1},
                                       {"flag_bell_effect_3", {2, 19}, 1.1, 0.001},
                                       {"flag_bell_effect_2", {4, 0}, 2, 0.001, false},
                                       {"flag_bell_effect_2", {5, 0}, 2, 0.001, false},
                                       {"flag_bell_effect_1", {4, -84}, 1.1, 0.001}});
    EXPECT_DOUBLE_EQ(picturesOf(still)[5]->anchorY, 0);
    EXPECT_EQ(timer::count() + tween::count(), 0U);
    view->removeChildren();
    const auto flag = flagMod::create({.parent = view, .id = 14, .ifMove = true});
    const auto images = picturesOf(flag);
    // Each ring swells from 0.2 and alpha 1 to its own state in 1.5 s, easing in by the cube; the second starts
    // 500 ms later, and both start again when it ends.
    EXPECT_NEAR(images[3]->xScale, 0.2, 1e-9);
    EXPECT_NEAR(images[3]->alpha, 1, 1e-9);
    wait(500ms);
    EXPECT_NEAR(images[2]->alpha, 0.001 + 50 * 0.01, 1e-9);
    EXPECT_NEAR(images[5]->alpha, 0.001 + 50 * 0.01, 1e-9);
    EXPECT_FALSE(images[3]->isVisible);
    EXPECT_TRUE(images[1]->isVisible);
    EXPECT_NEAR(images[4]->xScale, 0.2, 1e-9);
    wait(250ms);
    EXPECT_NEAR(images[3]->xScale, 0.2 + 1.8 * 0.125, 1e-6);
    EXPECT_NEAR(images[4]->xScale, 0.2 + 1.8 / 216, 1e-6);
    wait(240ms);
    EXPECT_EQ(images[2]->y, 19);
    wait(10ms);
    // The hundredth tick.
    EXPECT_DOUBLE_EQ(images[2]->alpha, 1);
    EXPECT_TRUE(images[3]->isVisible);
    EXPECT_TRUE(images[4]->isVisible);
    EXPECT_FALSE(images[1]->isVisible);
    EXPECT_NEAR(images[2]->y, 19 - 0.05, 1e-9);
    EXPECT_NEAR(images[5]->y, -84 - 0.07, 1e-9);
    // The light turns at -95 and the bell at 10.
    double lowestLight = 0;
    double lowestBell = 20;
    for (int tick = 0; tick < 200; ++tick) {
        wait(10ms);
        lowestLight = std::min(lowestLight, images[5]->y);
        lowestBell = std::min(lowestBell, images[2]->y);
    }
    EXPECT_GE(lowestLight, -95.07 - 1e-9);
    EXPECT_LE(lowestLight, -95);
    EXPECT_GT(images[5]->y, -94);
    EXPECT_NEAR(lowestBell, 10, 0.05 + 1e-9);
    EXPECT_GT(images[2]->y, 10.5);
    // The rings started again at 2 s.
    EXPECT_LT(images[3]->xScale, 2);
    flag->clean();
    EXPECT_EQ(timer::count() + tween::count(), 0U);
}

// The phoenix: the wings' light shrinks by 0.095 a tick from 10 to 2 or less, rests 36 ticks and opens again; the
// flare shows from tick 100; the feathers start in pairs 24 ticks apart from tick 100, fanning out half a degree,
// growing 0.3 and fading a tick.
TEST_F(FlagMotion, ThePhoenixsLightFlareAndFeathers) {
    const auto flag = flagMod::create({.parent = view, .id = 16, .ifMove = true});
    const auto images = picturesOf(flag);
    expectPictures(images, {{"flag_bg_4", {}, 1, 1},
                            {"flag_phoenix_effect_2_2", {0, 10}, 1, 1},
                            {"flag_phoenix_effect_2", {0, 10}, 1, 1},
                            {"flag_phoenix_effect_1", {0, 10}, 1, 1}});
    const Image wings = images[2];
    ASSERT_TRUE(wings->mask());
    EXPECT_DOUBLE_EQ(wings->maskScaleX, 10);
    EXPECT_DOUBLE_EQ(wings->maskScaleY, 10);
    Shared<display::SpriteObject> flare;
    for (const auto& child : flag->children()) {
        if (const auto sprite = child.as<display::SpriteObject>()) flare = sprite;
    }
    ASSERT_TRUE(flare);
    EXPECT_EQ(flare->position(), (Point{0, 10}));
    EXPECT_FALSE(flare->isVisible);
    ASSERT_EQ(images.size(), 4U + 20U);
    for (std::size_t index = 4; index < images.size(); ++index) {
        const Image& feather = images[index];
        EXPECT_TRUE(feather->frame().name.ends_with("flag_phoenix_effect_4"));
        EXPECT_EQ(feather->position(), Point{});
        EXPECT_DOUBLE_EQ(feather->anchorX, 1);
        EXPECT_DOUBLE_EQ(feather->anchorY, 1);
        EXPECT_DOUBLE_EQ(feather->width(), 10);
        EXPECT_DOUBLE_EQ(feather->height(), 15);
        EXPECT_DOUBLE_EQ(feather->alpha, 0.8);
        const bool isLeft = index % 2 == 0;
        EXPECT_DOUBLE_EQ(feather->rotation, isLeft ? -120 : 120);
        EXPECT_DOUBLE_EQ(feather->xScale, isLeft ? 1 : -1);
    }

    wait(840ms);
    EXPECT_NEAR(wings->maskScaleX, 10 - 84 * 0.095, 1e-9);
    wait(10ms);
    EXPECT_NEAR(wings->maskScaleX, 10 - 85 * 0.095, 1e-9);
    EXPECT_NEAR(wings->maskScaleY, 10 - 85 * 0.095, 1e-9);
    wait(140ms);
    EXPECT_FALSE(flare->isVisible);
    wait(10ms);
    // Tick 100: the flare, and the first pair's first step.
    EXPECT_TRUE(flare->isVisible);
    EXPECT_DOUBLE_EQ(images[4]->rotation, -119.5);
    EXPECT_DOUBLE_EQ(images[5]->rotation, 119.5);
    EXPECT_NEAR(images[4]->width(), 10.3, 1e-9);
    EXPECT_NEAR(images[5]->height(), 15.3, 1e-9);
    EXPECT_NEAR(images[4]->alpha, 0.8 - 0.7 / 240, 1e-9);
    EXPECT_DOUBLE_EQ(images[6]->rotation, -120);
    wait(200ms);
    // Tick 120: the light rested 35 ticks; the next opens it.
    EXPECT_NEAR(wings->maskScaleX, 10 - 85 * 0.095, 1e-9);
    wait(10ms);
    EXPECT_DOUBLE_EQ(wings->maskScaleX, 10);
    wait(30ms);
    // Tick 124: the second pair starts.
    EXPECT_DOUBLE_EQ(images[6]->rotation, -119.5);
    EXPECT_DOUBLE_EQ(images[7]->rotation, 119.5);
    EXPECT_DOUBLE_EQ(images[4]->rotation, -120 + 0.5 * 25);
    // Tick 358: the first pair's 259th step; its 260th turns it back whole.
    wait(2340ms);
    EXPECT_DOUBLE_EQ(images[4]->rotation, -120 + 0.5 * 259);
    wait(10ms);
    EXPECT_DOUBLE_EQ(images[4]->rotation, -120);
    EXPECT_DOUBLE_EQ(images[4]->width(), 10);
    EXPECT_DOUBLE_EQ(images[4]->alpha, 0.8);
}

// The wolf's moon sinks from -10 by 0.04 a tick, its mane rises from 0 by 0.03, and its eyes shine either side of
// its head, the right one mirrored; the head's glow fades in over 2 s after half a second.
TEST_F(FlagMotion, TheWolfsPicturesAndEyes) {
    const auto still = flagMod::create({.parent = view, .id = 15});
    expectPictures(picturesOf(still), {{"flag_bg_1", {}, 1, 1},
                                       {"flag_wolf_effect_3", {-3, -10}, 1, 1},
                                       {"flag_wolf_effect_2", {}, 1, 1},
                                       {"flag_wolf_effect_1", {}, 1, 1},
                                       {"flag_wolf_effect_11", {}, 1, 0.001}});
    view->removeChildren();
    const auto flag = flagMod::create({.parent = view, .id = 15, .ifMove = true});
    const auto images = picturesOf(flag);
    std::vector<Object> eyes;
    for (const auto& child : flag->children()) {
        if (!child.as<display::ImageObject>() || child.as<display::SpriteObject>()) eyes.push_back(child);
    }
    ASSERT_EQ(eyes.size(), 2U);
    EXPECT_EQ(eyes[0]->position(), (Point{-15, -8}));
    EXPECT_EQ(eyes[1]->position(), (Point{15, -8}));
    EXPECT_DOUBLE_EQ(eyes[1]->xScale, -1);
    wait(500ms);
    EXPECT_NEAR(images[4]->alpha, 0.001, 1e-6);
    wait(1000ms);
    EXPECT_NEAR(images[4]->alpha, 0.5, 0.01);
    wait(1000ms);
    EXPECT_DOUBLE_EQ(images[4]->alpha, 1);
    // 250 ticks: the moon rose all the way from -10; the mane went up by 0.03 a tick to -7.5.
    EXPECT_NEAR(images[1]->y, -10 + 0.04 * 248, 0.05);
    EXPECT_NEAR(images[2]->y, -0.03 * 250, 1e-6);
}

// The mystery flag stands 2 left of the middle, still or moving; moving, it is a sprite and runs no tick.
TEST_F(FlagMotion, TheMysteryFlagStandsLeftOfTheMiddle) {
    const auto still = flagMod::create({.parent = view, .id = 18});
    expectPictures(picturesOf(still), {{"flag_bg_1", {}, 1, 1}, {"mijing_still", {-2, 0}, 1, 1}});
    view->removeChildren();
    const auto moving = flagMod::create({.parent = view, .id = 18, .ifMove = true});
    ASSERT_EQ(moving->numChildren(), 2U);
    EXPECT_TRUE(moving->child(1).as<display::SpriteObject>());
    EXPECT_EQ(moving->child(1)->position(), (Point{-2, 0}));
    EXPECT_EQ(timer::count(), 0U);
}

}  // namespace
