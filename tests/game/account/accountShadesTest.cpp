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

std::vector<Shape> shapesOf(const Group& group) {
    return objectsUnder<display::ShapeObject>(group);
}

void expectCovers(const Shape& shade, double darkness) {
    EXPECT_EQ(shade->fill, Color::black(darkness));
    EXPECT_GE(shade->width(), SCREEN_W);
    EXPECT_GE(shade->height(), SCREEN_H);
    EXPECT_TRUE(shade->hasTouchListener());
    EXPECT_TRUE(shade->hasTapListener());
}

// The spinner darkens the screen by a tenth under a square of 100 at 60 %; the boxed alert by 30 %; the cancel-payment
// alert by a tenth under a white box of 560 by 350.
TEST_F(AccountShades, EachModalHelperDarkensTheScreenByItsOwnShare) {
    accountTools::createLoding();
    auto shapes = shapesOf(lastOnStage());
    ASSERT_EQ(shapes.size(), 2U);
    expectCovers(shapes[0], 0.1);
    EXPECT_EQ(shapes[1]->fill, Color::black(0.6));
    EXPECT_EQ(shapes[1]->width(), 100);
    EXPECT_EQ(shapes[1]->height(), 100);
    accountTools::cancelLoading();

    accountTools::showEnterAlert({.str = "网络连接失败"});
    shapes = shapesOf(lastOnStage());
    ASSERT_FALSE(shapes.empty());
    expectCovers(shapes[0], 0.3);
    lastOnStage()->removeSelf();

    accountTools::showPayAlert([] {});
    shapes = shapesOf(lastOnStage());
    ASSERT_EQ(shapes.size(), 2U);
    expectCovers(shapes[0], 0.1);
    EXPECT_EQ(shapes[1]->fill, Color::white());
    EXPECT_EQ(shapes[1]->width(), 560);
    EXPECT_EQ(shapes[1]->height(), 350);
}

// The toast's box is black at 60 %, and a text as wide as the box or wider makes it the text's width and 50 more.
TEST_F(AccountShades, TheToastsBoxIsDarkAndGrowsPastAWideText) {
    accountTools::showStateInfo("账号必须是6-20位的字母或数字", 100);
    const auto toast = lastOnStage();
    const auto shapes = shapesOf(toast);
    ASSERT_EQ(shapes.size(), 1U);
    EXPECT_EQ(shapes[0]->fill, Color::black(0.6));
    EXPECT_FALSE(shapes[0]->hasTouchListener());
    const auto text = objectsUnder<display::TextObject>(toast);
    ASSERT_EQ(text.size(), 1U);
    EXPECT_DOUBLE_EQ(shapes[0]->width(), text[0]->contentWidth() + 50);
}

}  // namespace
