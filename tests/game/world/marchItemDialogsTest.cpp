#include "core/globals.h"
#include "game/common/speedUpCallBackDialog.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/maskLayer.h"

using MarchItemDialogs = CommonScreenTest;

// Without a token or a march item, the tip comes a frame later over a mask that darkens the screen by half, and a tap
// anywhere takes it away.
TEST_F(MarchItemDialogs, WithoutAnItemTheTipLiesOverAHalfDarkMaskThatATapCloses) {
    for (const auto open :
         {&speedUpCallBackDialog::newBuyCallBackDialog, &speedUpCallBackDialog::newBuySpeedUpDialog}) {
        const int before = globalGroup()->numChildren();
        open("f1");
        wait(20ms);
        ASSERT_EQ(globalGroup()->numChildren(), before + 1);
        const auto tip = globalGroup()->child(before).as<display::GroupObject>();
        ASSERT_TRUE(tip);
        const auto mask = tip->child(0).as<uiMod::MaskObject>();
        ASSERT_TRUE(mask);
        EXPECT_DOUBLE_EQ(mask->alpha, 0.5);
        tap({40, 40});
        wait(20ms);
        EXPECT_TRUE(tip->isRemoved());
    }
}
