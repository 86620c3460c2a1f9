#include "game/mail/model/actions.h"
#include "game/mail/screens/mailDialog.h"
#include "game/mail/screens/reportOpening.h"
#include "platform/native/textField.h"
#include "platform/shapes.h"
#include "tests/game/common/screenTest.h"

using SlidingPanels = CommonScreenTest;

// A panel that slides up from below keeps touches off the screen above its top as well, until it stands.
TEST_F(SlidingPanels, KeepTouchesOffWhatLiesAboveThemWhileTheySlide) {
    const auto beneath = display::newRect({}, {HALF_W, 150}, {SCREEN_W, 200}, Color::rgb(0, 0, 0));
    beneath->onTap(counter());

    mailDialog::createMailSystemView({.systemData = makeRow(SystemMailDetail{})});
    wait(100ms);
    tap({HALF_W, 150});
    wait(400ms);
    EXPECT_EQ(calls, 0);
    globalGroup()->removeChildren();

    const auto viewer = reportOpening::open(enums::reportType::BATTLE_REPORT, {});
    wait(100ms);
    tap({HALF_W, 150});
    wait(400ms);
    EXPECT_EQ(calls, 0);
    display::remove(viewer);
    wait(20ms);
    tap({HALF_W, 150});
    EXPECT_EQ(calls, 1);
}

namespace {

/// Whether a shape or picture under `root`, shown whole, is drawn over `point`.
bool isPaintedAt(const Object& root, Point point) {
    if (!root->isShown() || root->alpha < 1) return false;
    const auto* group = root->asGroup();
    if (!group) return root->contentBounds().contains(point);
    return std::ranges::any_of(group->children(), [&](const Object& child) { return isPaintedAt(child, point); });
}

}  // namespace

// Raised for the keyboard, the write-mail view still hides the foot of the screen it was opened over, and a tap on the
// body while the recipient is edited moves the editing there at once.
TEST_F(SlidingPanels, WriteMailViewKeepsTheScreenBeneathCoveredWhileTheBodyIsEdited) {
    const Point foot{300, SCREEN_H - 106};
    mailDialog::createWriteMailView({});
    const auto view = globalGroup()->children().back();
    wait(400ms);
    ASSERT_TRUE(isPaintedAt(view, foot));

    tap({380, 190});
    const auto recipient = native::focusedField();
    ASSERT_TRUE(recipient);
    tap({HALF_W, 560});
    const auto body = native::focusedField();
    ASSERT_TRUE(body);
    EXPECT_NE(body, recipient);
    wait(400ms);
    EXPECT_LT(view->y, -199);
    EXPECT_TRUE(isPaintedAt(view, foot));
    // The recipient's mask went with its editing; the body's own mask still ends the editing.
    tap({HALF_W, 60});
    EXPECT_FALSE(native::focusedField());
}

// The emoticon button is squeezed before the picker comes; the fields stand in dark boxes, their text light.
TEST_F(SlidingPanels, WriteMailButtonsSqueezeBeforeTheyActAndTheFieldsWriteLightOnDark) {
    mailDialog::createWriteMailView({});
    wait(400ms);
    EXPECT_FALSE(shown("mail_write_box.png").empty());
    EXPECT_TRUE(shown("box_popup_content_2.png").empty());
    const auto face = shown("btn_expression");
    ASSERT_FALSE(face.empty());
    tap(face.front()->contentBounds().center());
    EXPECT_TRUE(shown("happy1").empty());
    wait(600ms);
    EXPECT_FALSE(shown("happy1").empty());

    tap({HALF_W, 560});
    const auto body = native::focusedField();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->textColor(), uiMod::getNewColorParams(3));
}
