#include <gtest/gtest.h>

#include "game/account/screens/accountTools.h"
#include "platform/shapes.h"
#include "platform/text.h"
#include "tests/game/account/accountTest.h"
#include "tests/support/displayTree.h"

namespace {

using AccountHelperLooks = AccountTest;

Group lastOnStage() {
    return display::stage()->children().back().as<display::GroupObject>();
}

// The shades of the spinner and both alerts keep every touch from what lies beneath; the cancel-payment alert's box
// is white, 560 by 350.
TEST_F(AccountHelperLooks, ModalShadesTakeEveryTouchAndThePaymentBoxIsWhite) {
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
TEST_F(AccountHelperLooks, TheToastsBoxGrowsPastAWideText) {
    accountTools::showStateInfo("账号必须是6-20位的字母或数字", 100);
    const auto toast = lastOnStage();
    const auto shapes = objectsUnder<display::ShapeObject>(toast);
    ASSERT_EQ(shapes.size(), 1U);
    EXPECT_FALSE(shapes[0]->hasTouchListener());
    const auto text = objectsUnder<display::TextObject>(toast);
    ASSERT_EQ(text.size(), 1U);
    EXPECT_DOUBLE_EQ(shapes[0]->width(), text[0]->contentWidth() + 50);
}

// The boxed alert's nine-slice box is 584 by 400 and stands at the middle of the screen.
TEST_F(AccountHelperLooks, TheAlertsBoxStandsWholeInTheMiddle) {
    const std::string words = "连接到itunes失败，点击‘确定’重新验证, 点击‘取消’下次验证";
    accountTools::showEnterAlert({.str = words});
    std::optional<Bounds> box;
    for (const auto& item : inspect::visibleItems()) {
        if (!item.name.ends_with("image/box_popup_1.png")) continue;
        box = box ? box->united(item.bounds) : item.bounds;
    }
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->width(), 584, 1e-6);
    EXPECT_NEAR(box->height(), 400, 1e-6);
    EXPECT_NEAR(box->center().x, HALF_W, 1e-6);
    EXPECT_NEAR(box->center().y, HALF_H, 1e-6);
    // Its words wrap in a column 400 wide, centred across the screen.
    const auto items = inspect::visibleItems();
    const auto text = std::ranges::find(items, words, &inspect::Item::name);
    ASSERT_NE(text, items.end());
    EXPECT_NEAR(text->bounds.width(), 400, 1e-6);
    EXPECT_NEAR(text->bounds.center().x, HALF_W, 1e-6);
}

// The agreement strip is a band 34 high across the foot of the screen, its words green.
TEST_F(AccountHelperLooks, TheAgreementStripLiesAcrossTheFootInGreen) {
    accountUi::showUserProtocol();
    const auto strip = lastOnStage();
    const auto shapes = objectsUnder<display::ShapeObject>(strip);
    ASSERT_FALSE(shapes.empty());
    const Bounds band = shapes[0]->contentBounds();
    EXPECT_NEAR(band.height(), 34, 1e-6);
    EXPECT_NEAR(band.width(), SCREEN_W, 1e-6);
    EXPECT_NEAR(band.yMax, SCREEN_H, 1e-6);
    for (const auto& text : objectsUnder<display::TextObject>(strip)) {
        if (text->text() != "我已阅读并同意用户使用协议") continue;
        EXPECT_GT(text->fill.g, text->fill.r);
        EXPECT_GT(text->fill.g, text->fill.b);
        EXPECT_NEAR(text->contentBounds().center().y, SCREEN_H - 17, 1);
        return;
    }
    ADD_FAILURE() << "no agreement words";
}

// Once in, the banner's picture hangs from the top edge; the name starts 30 right of its left edge in grey of size 28,
// " 正在登录..." overlaps the name's last 5 points, and the switch button stands 100 in from the picture's right edge.
TEST_F(AccountHelperLooks, TheWelcomeBannerSetsItsWordsAgainstItsPicture) {
    accountTools::welcomeIntoGame(
        "ann", [] {}, [] {}, 300ms);
    for (int tick = 0; tick < 40; ++tick) engine::step(10ms);
    std::optional<Bounds> picture, button;
    Text name, tail;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name.ends_with("image/welcome1.png")) picture = item.bounds;
        if (item.name.ends_with("image/qiehuan1.png")) button = item.bounds;
        if (item.name == "ann") name = item.object.as<display::TextObject>();
        if (item.name == " 正在登录...") tail = item.object.as<display::TextObject>();
    }
    ASSERT_TRUE(picture && button && name && tail);
    EXPECT_NEAR(picture->yMin, 0, 1e-6);
    EXPECT_NEAR(picture->center().x, HALF_W, 1e-6);
    EXPECT_NEAR(name->contentBounds().xMin, picture->xMin + 30, 1e-6);
    EXPECT_NEAR(tail->contentBounds().xMin, name->contentBounds().xMax - 5, 1e-6);
    EXPECT_EQ(name->fontSize(), 28);
    EXPECT_EQ(tail->fontSize(), 28);
    EXPECT_EQ(name->fill, Color(0.3, 0.3, 0.3));
    EXPECT_EQ(tail->fill, Color(0.3, 0.3, 0.3));
    EXPECT_NEAR(button->center().x, picture->xMax - 100, 1e-6);
}

// While one cancel-payment alert is shown a second is refused, and only the second button calls back.
TEST_F(AccountHelperLooks, OneCancelPaymentAlertAtATime) {
    int left = 0;
    accountTools::showPayAlert([&] { ++left; });
    accountTools::showPayAlert([&] { left += 10; });
    const auto titles =
        std::ranges::count_if(inspect::visibleItems(), [](const auto& item) { return item.name == "温馨提示"; });
    EXPECT_EQ(titles, 1);
    const auto press = [](std::string_view ending) {
        for (const auto& item : inspect::visibleItems()) {
            if (!item.name.ends_with(ending)) continue;
            input::postTouch(TouchPhase::began, item.bounds.center());
            input::postTouch(TouchPhase::ended, item.bounds.center());
            engine::step();
            return;
        }
        ADD_FAILURE() << ending;
    };
    press("image/queding.png");
    EXPECT_EQ(left, 0);
    accountTools::showPayAlert([&] { ++left; });
    press("image/quxiao.png");
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(
        std::ranges::none_of(inspect::visibleItems(), [](const auto& item) { return item.name == "温馨提示"; }));
}

}  // namespace
