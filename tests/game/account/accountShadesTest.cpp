#include <gtest/gtest.h>

#include "game/account/screens/accountTools.h"
#include "platform/shapes.h"
#include "platform/text.h"
#include "tests/game/account/accountTest.h"
#include "tests/support/displayTree.h"

namespace {

using AccountShades = AccountTest;

Group lastOnStage() {
    return display::stage()->children().back().as<display::GroupObject>();
}

// The shades of the spinner and both alerts keep every touch from what lies beneath; the cancel-payment alert's box
// is white, 560 by 350.
TEST_F(AccountShades, ModalShadesTakeEveryTouchAndThePaymentBoxIsWhite) {
    const std::function<void()> helpers[] = {
        [] { accountTools::createLoding(); },
        [] { accountTools::showEnterAlert({.str = "?"}); },
        [] { accountTools::showPayAlert([] {}); },
    };
    for (const auto& open : helpers) {
        open();
        const auto shapes = objectsUnder<display::ShapeObject>(lastOnStage());
        ASSERT_FALSE(shapes.empty());
        EXPECT_TRUE(shapes[0]->hasTouchListener());
        EXPECT_TRUE(shapes[0]->hasTapListener());
    }
    const auto shapes = objectsUnder<display::ShapeObject>(lastOnStage());
    ASSERT_EQ(shapes.size(), 2U);
    EXPECT_EQ(shapes[1]->fill, Color::white());
    EXPECT_EQ(shapes[1]->width(), 560);
    EXPECT_EQ(shapes[1]->height(), 350);
    accountTools::cancelLoading();
}

// A text as wide as the toast's box or wider makes the box the text's width and 50 more; the toast lets touches by.
TEST_F(AccountShades, TheToastsBoxGrowsPastAWideText) {
    accountTools::showStateInfo("账号必须是6-20位的字母或数字", 100);
    const auto toast = lastOnStage();
    const auto shapes = objectsUnder<display::ShapeObject>(toast);
    ASSERT_EQ(shapes.size(), 1U);
    EXPECT_FALSE(shapes[0]->hasTouchListener());
    const auto text = objectsUnder<display::TextObject>(toast);
    ASSERT_EQ(text.size(), 1U);
    EXPECT_DOUBLE_EQ(shapes[0]->width(), text[0]->contentWidth() + 50);
}

}  // namespace
