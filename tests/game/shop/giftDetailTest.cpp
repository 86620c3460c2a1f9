#include "game/shop/sceneNames.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/maskLayer.h"

namespace {

using GiftDetail = CommonScreenTest;

// A pack's contents are shown over everything, on a mask of seven tenths.
TEST_F(GiftDetail, LiesOverAMaskOfSevenTenths) {
    const Group view = buyGiftDialog::createGiftDetailGroup(
        fromJson<GiftOffer>(
            R"({"Id": 1, "Name": "少侠礼包", "Limit": 1, "Price": 6, "EndTime": "2099-01-01 00:00:00"})"),
        [] {});
    const auto mask = view->child(0).as<uiMod::MaskObject>();
    ASSERT_TRUE(mask);
    EXPECT_NEAR(mask->alpha, 0.7, 0.001);
    display::remove(view);
}

}  // namespace
