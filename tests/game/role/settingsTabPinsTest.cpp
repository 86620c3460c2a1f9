#include <gmock/gmock.h>

#include "core/runtime/runtime.h"
#include "game/role/screens/roleLabelDialog.h"
#include "tests/game/common/screenTest.h"

namespace {

using SettingsTabPins = CommonScreenTest;

// In store review the tab keeps only the sound entry: no gift-code row and no button to redeem one.
TEST_F(SettingsTabPins, StoreReviewHidesTheGiftCodeEntry) {
    runtime::appleVerify = true;
    roleLabelDialog::create(display::newGroup());
    wait(10ms);
    runtime::appleVerify = false;
    EXPECT_TRUE(isShown("音效"));
    EXPECT_TRUE(isShown("chat_icon_system_1"));
    EXPECT_FALSE(isShown("兑换码"));
    EXPECT_FALSE(isShown("cdkeyIcon"));
    EXPECT_FALSE(isShown("兑   换"));
}

TEST_F(SettingsTabPins, OutsideStoreReviewTheGiftCodeEntryFollowsTheSoundEntry) {
    roleLabelDialog::create(display::newGroup());
    wait(10ms);
    EXPECT_TRUE(isShown("音效"));
    EXPECT_TRUE(isShown("兑换码"));
    EXPECT_TRUE(isShown("兑   换"));
}

}  // namespace
