#include <gmock/gmock.h>

#include "game/trials/screens/lostSkillParts.h"
#include "platform/shapes.h"
#include "tests/game/common/screenTest.h"

namespace {

using StarUp = CommonScreenTest;

Point placeOf(const Object& object) {
    return object->localToContent();
}

// The celebration of a new star rank sits on a dark layer that takes every touch, writes what the rank brings once
// the stamp has landed, and goes only at a tap after that.
TEST_F(StarUp, TheCelebrationWritesWhatTheRankBringsAndGoesAtATapOnceWritten) {
    lostSkillStarUp::showCelebration(1, 2, counter());
    const auto screen = globalGroup()->child(0).as<display::GroupObject>();
    const auto layer = screen->child(0);
    EXPECT_DOUBLE_EQ(layer->alpha, 0.9);
    EXPECT_DOUBLE_EQ(layer->width(), 3.0 * SCREEN_W);
    EXPECT_DOUBLE_EQ(layer->height(), 3.0 * SCREEN_H);
    tap();
    wait(300ms);
    EXPECT_FALSE(isShown("星级:"));
    wait(1500ms);
    // Rank 2 of the shipped table: four attributes at +20, two to a row 35 apart; the cap goes from 5 to 10, and the
    // potency list grows from one to two, unlocking the class's second potency.
    const auto first = shown("武功 : ");
    const auto second = shown("身法 : ");
    const auto third = shown("内力 : ");
    ASSERT_EQ(first.size(), 1U);
    ASSERT_EQ(second.size(), 1U);
    ASSERT_EQ(third.size(), 1U);
    EXPECT_NEAR(placeOf(second.front()).y, placeOf(first.front()).y, 0.5);
    EXPECT_NEAR(placeOf(third.front()).y - placeOf(first.front()).y, 35, 0.5);
    EXPECT_EQ(shown("+20").size(), 4U);
    for (const char* text : {"星级:", "→2", "潜能最高等级:", "5", "→10", "●   潜能解锁"}) {
        EXPECT_TRUE(isShown(text)) << text;
    }
    EXPECT_TRUE(isShown("身法"));
    EXPECT_EQ(calls, 0);
    tap();
    wait(10ms);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(screen->isRemoved());
}

// A rank whose potency list is no longer than the one below it unlocks nothing.
TEST_F(StarUp, ARankThatAddsNoPotencyUnlocksNone) {
    lostSkillStarUp::showCelebration(1, 5, {});
    wait(2s);
    EXPECT_TRUE(isShown("→25"));
    EXPECT_FALSE(isShown("●   潜能解锁"));
}

}  // namespace
