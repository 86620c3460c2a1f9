#include "game/mail/screens/chatParty.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"
#include "ui/widgets/maskLayer.h"

namespace {

using ChatParty = CommonScreenTest;

// The wines are offered over everything, on a mask that darkens the chat to seven tenths.
TEST_F(ChatParty, TheWinePickerLiesOverAMaskOfSevenTenths) {
    chatParty::openWinePicker({});
    const auto picker = topLayer();
    ASSERT_TRUE(picker.mask);
    EXPECT_NEAR(picker.mask->alpha, 0.7, 0.001);
    display::remove(picker.layer);
}

}  // namespace
