/*
 * Sends a speech bubble across a parent group and checks its timing, its text and the width of its
 * frame. In the bubble's group, child 0 is the frame and child 2 the text.
 */
#include "game/common/barrageEffect.h"

#include <gmock/gmock.h>

#include "core/tables/clientContent.h"
#include "platform/text.h"
#include "tests/ui/media/stageTest.h"

namespace {

using Barrage = StageTest;

TEST_F(Barrage, ABubbleWaitsCrossesAndIsRemoved) {
    animations::barrageEffect(
        {.masterId = 4, .parent = view, .time = 2s, .delay = 700ms, .noPause = true, .listener = counter()});
    const auto bubble = view->child(0).as<display::GroupObject>();
    EXPECT_THAT(clientContent->barrageMsg.woman, testing::Contains(bubble->child(2).as<display::TextObject>()->text()));
    // At 690 ms the delay of 700 still runs. At 1700 ms half of the 2 s crossing is done, so x is
    // the midpoint of 740 and minus the bubble's width. At 2710 ms it is over.
    wait(690ms);
    EXPECT_FALSE(bubble->isVisible);
    wait(1010ms);
    EXPECT_TRUE(bubble->isVisible);
    EXPECT_NEAR(bubble->x, (740 - bubble->width()) / 2, 2);
    wait(1010ms);
    EXPECT_TRUE(bubble->isRemoved());
    EXPECT_EQ(calls, 1);
}

TEST_F(Barrage, ALongTextStretchesItsFrame) {
    animations::barrageEffect({.strMsg = std::string(80, 'w'), .parent = view});
    const auto bubble = view->child(0).as<display::GroupObject>();
    EXPECT_DOUBLE_EQ(bubble->child(0)->width(), bubble->child(2)->width() + 70);
}

}  // namespace
