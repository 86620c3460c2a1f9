#include "game/mail/screens/chatParty.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/maskLayer.h"

namespace {

using ChatParty = CommonScreenTest;

// The wines are offered over everything, on a mask that darkens the chat to seven tenths.
TEST_F(ChatParty, TheWinePickerLiesOverAMaskOfSevenTenths) {
    chatParty::openWinePicker({});
    const auto layer = globalGroup()->child(globalGroup()->numChildren() - 1).as<display::GroupObject>();
    ASSERT_TRUE(layer);
    const auto mask = layer->child(0).as<uiMod::MaskObject>();
    ASSERT_TRUE(mask);
    EXPECT_NEAR(mask->alpha, 0.7, 0.001);
    display::remove(layer);
}

}  // namespace
