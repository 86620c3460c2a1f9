#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/common/flagMod.h"
#include "platform/inspect.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "tests/ui/media/stageTest.h"

namespace {

using namespace testing;
using Flags = StageTest;

TEST_F(Flags, AStillFlagShowsItsPicturesAndRunsNothing) {
    const std::pair<int, std::vector<std::string>> cases[] = {
        {6, {"flag_bg_2", "flag_6"}},        {19, {"flag_bg_6", "flag_1"}},
        {0, {"flag_bg_6", "flag_1"}},        {14, {"flag_bg_5", "flag_bell_effect_3_2"}},
        {17, {"flag_bg_1", "lianpu_still"}}, {101, {"flag_dungeon_101"}},
    };
    for (const auto& [id, pictures] : cases) {
        view->removeChildren();
        flagMod::create({.parent = view, .x = HALF_W, .y = HALF_H, .id = id});
        std::vector<std::string> names;
        for (const auto& item : inspect::visibleItems()) names.push_back(item.name);
        EXPECT_EQ(names, pictures) << id;
    }
    EXPECT_EQ(timer::count() + tween::count(), 0U);
    EXPECT_DOUBLE_EQ(flagMod::create({.sizeId = 2})->xScale, 2.0 / 7);
    EXPECT_EQ(flagMod::create({.sizeId = 7})->xScale, 1);
}

// Each plain emblem stands on the background of its colour group.
TEST_F(Flags, EachPlainEmblemStandsOnItsColourGroupsBackground) {
    const std::pair<int, int> groups[] = {{1, 6}, {2, 1}, {3, 4},  {4, 5},  {5, 3},  {6, 2}, {7, 2},
                                          {8, 5}, {9, 4}, {10, 1}, {11, 5}, {12, 2}, {13, 3}};
    for (const auto& [id, group] : groups) {
        view->removeChildren();
        flagMod::create({.parent = view, .x = HALF_W, .y = HALF_H, .id = id});
        std::vector<std::string> names;
        for (const auto& item : inspect::visibleItems()) names.push_back(item.name);
        EXPECT_THAT(names, ElementsAre(fmt::format("flag_bg_{}", group), fmt::format("flag_{}", id))) << id;
    }
}

// The size presets scale the whole flag.
TEST_F(Flags, TheSizePresetsScaleTheWholeFlag) {
    const std::pair<int, double> presets[] = {{1, 0.65}, {2, 2.0 / 7}, {3, 0.8}, {4, 0.5},
                                              {5, 0.85}, {6, 0.45},    {0, 1}};
    for (const auto& [sizeId, scale] : presets) {
        const auto flag = flagMod::create({.id = 3, .sizeId = sizeId});
        EXPECT_DOUBLE_EQ(flag->xScale, scale) << sizeId;
        EXPECT_DOUBLE_EQ(flag->yScale, scale) << sizeId;
    }
}

TEST_F(Flags, MovementStopsWithCleanOrCancelTimer) {
    std::vector<Shared<flagMod::FlagObject>> flags;
    for (int id = 14; id <= 18; ++id) flags.push_back(flagMod::create({.parent = view, .id = id, .ifMove = true}));
    wait(2200ms);
    constexpr unsigned wolfEyes = 2;  // Emitters run until they are removed.
    EXPECT_EQ(timer::count(), wolfEyes + 4);
    // The phoenix's body starts below its range of 15 to 30, so it turns at every tick and stays where it began.
    EXPECT_THAT(flags[2]->child(4)->y, DoubleNear(10, 0.08));

    flags[0]->clean();
    flags[0]->clean();
    EXPECT_EQ(timer::count(), wolfEyes + 3);
    flagMod::cancelTimer();
    EXPECT_EQ(timer::count() + tween::count(), wolfEyes);
    EXPECT_EQ(view->numChildren(), 5);
}

TEST_F(Flags, TheWolfsEyesGoOnMovingWhileItsHeadWaitsAtTheBound) {
    const auto flag = flagMod::create({.parent = view, .id = 15, .ifMove = true});
    const auto head = flag->child(3);
    const auto glow = flag->child(4);
    const auto eye = flag->child(5);
    EXPECT_DOUBLE_EQ(eye->y - head->y, -8);
    // The head reaches -10 after 200 ticks of 10 ms and waits there for 100 more; the eyes do not wait.
    wait(2500ms);
    EXPECT_THAT(head->y, DoubleNear(-10, 0.06));
    EXPECT_THAT(eye->y - head->y, DoubleNear(-8 - 2.5, 0.2));
    EXPECT_THAT(glow->y - head->y, DoubleNear(-0.05, 0.01));
    wait(2500ms);
    EXPECT_GT(head->y, -10);
}

TEST_F(Flags, APausedFlagHoldsItsPicturesWhereTheyAreUntilLetGo) {
    const auto flag = flagMod::create({.parent = view, .id = 14, .ifMove = true});
    wait(300ms);
    const auto bell = flag->child(2);
    const auto ring = flag->child(3);
    const auto held = std::pair{bell->alpha, ring->xScale};
    flag->pause(true);
    wait(500ms);
    EXPECT_EQ(std::pair(bell->alpha, ring->xScale), held);
    flag->pause(false);
    wait(100ms);
    EXPECT_GT(bell->alpha, held.first);
    EXPECT_NE(ring->xScale, held.second);
}

}  // namespace

// The moving opera mask of flag 17 steps 0.2 a tick, up and down between 0 and 20 (a sum of steps of 0.2 misses a
// bound by a hair, so it may turn a step beyond it).
TEST_F(Flags, TheOperaMaskMovesBetweenZeroAndTwentyByTwoTenths) {
    flagMod::create({.parent = view, .id = 17, .ifMove = true});
    const auto items = inspect::visibleItems();
    const auto mask = std::ranges::find_if(items, [](const auto& item) { return item.name.starts_with("lianpu"); });
    ASSERT_NE(mask, items.end());
    const Object picture = mask->object;
    double low = picture->y;
    double high = picture->y;
    double before = picture->y;
    for (int tick = 0; tick < 300; ++tick) {
        wait(10ms);
        EXPECT_NEAR(std::abs(picture->y - before), 0.2, 1e-9);
        before = picture->y;
        low = std::min(low, picture->y);
        high = std::max(high, picture->y);
    }
    EXPECT_NEAR(low, 0, 0.2 + 1e-9);
    EXPECT_NEAR(high, 20, 0.2 + 1e-9);
}
