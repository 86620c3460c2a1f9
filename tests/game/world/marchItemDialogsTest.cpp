#include "core/globals.h"
#include "game/common/speedUpCallBackDialog.h"
#include "game/rules/goodsRecords.h"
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

namespace {

double boxHeightOfLastDialog() {
    const auto dialog = globalGroup()->child(globalGroup()->numChildren() - 1).as<display::GroupObject>();
    const auto box = dialog->child(0).as<display::GroupObject>()->child(1);
    return box->boundsInParent().height();
}

}  // namespace

// The speed-up dialog lists only the march items, lowest id first whatever the bag's order, one row 185 points under
// the other, in a box 430 high; the recall dialog's box is 330 high.
TEST_F(MarchItemDialogs, MarchItemsStandInIdOrderOneRowApartInBoxesOfTheirHeights) {
    load(runtime::data::TbItem, R"([{"ItemType": 9, "ItemId": 2, "Count": 1}, {"ItemType": 9, "ItemId": 3, "Count": 4},
                                    {"ItemType": 9, "ItemId": 1, "Count": 2}, {"ItemType": 3, "ItemId": 5, "Count": 1}])");
    speedUpCallBackDialog::newBuySpeedUpDialog("f1");
    wait(10ms);
    EXPECT_DOUBLE_EQ(boxHeightOfLastDialog(), 430);
    const auto first = shown("行军加速");
    const auto second = shown("高级行军加速");
    ASSERT_EQ(first.size(), 2U);  // the ending matches both names
    ASSERT_EQ(second.size(), 1U);
    const auto other = first[0] == second[0] ? first[1] : first[0];
    EXPECT_DOUBLE_EQ(second[0]->localToContent().y - other->localToContent().y, 185);
    EXPECT_FALSE(isShown("5分钟加速"));

    globalGroup()->removeChildren();
    speedUpCallBackDialog::newBuyCallBackDialog("f1");
    wait(10ms);
    EXPECT_DOUBLE_EQ(boxHeightOfLastDialog(), 330);
}
