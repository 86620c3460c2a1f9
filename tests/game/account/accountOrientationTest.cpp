#include <gtest/gtest.h>

#include "game/account/screens/screenBuilders.h"
#include "platform/native/textField.h"
#include "tests/game/account/accountTest.h"
#include "tests/support/displayTree.h"

namespace {

using AccountOrientation = AccountTest;

std::optional<Bounds> frameBounds() {
    for (const auto& item : inspect::visibleItems()) {
        if (item.name.ends_with("image/box.png")) return item.bounds;
    }
    return std::nullopt;
}

// Both portraits stand the frame a fifth of the screen below the middle and lift the form by 470 when a field takes
// the focus; both landscapes stand it in the middle and move nothing.
TEST_F(AccountOrientation, OnlyAPortraitFormLiftsAboveTheKeyboard) {
    using enum device::Orientation;
    const std::pair<device::Orientation, bool> cases[] = {
        {portrait, true}, {portraitUpsideDown, true}, {landscapeLeft, false}, {landscapeRight, false}};
    for (const auto& [orientation, isPortrait] : cases) {
        SCOPED_TRACE(static_cast<int>(orientation));
        auto info = device::info();
        info.orientation = orientation;
        device::setInfo(info);
        const auto screen = accountUi::accountLogin();
        engine::stepFor(1s);
        const auto before = frameBounds();
        ASSERT_TRUE(before);
        EXPECT_DOUBLE_EQ(before->center().y, isPortrait ? HALF_H + SCREEN_H / 5 : HALF_H);
        const auto fields = objectsUnder<native::TextFieldObject>(screen);
        ASSERT_FALSE(fields.empty());
        fields.back()->focus();
        engine::stepFor(1s);
        const auto after = frameBounds();
        ASSERT_TRUE(after);
        EXPECT_DOUBLE_EQ(before->center().y - after->center().y, isPortrait ? 470 : 0);
        fields.back()->dropFocus();
        screen->destroy();
        engine::stepFor(1s);
    }
}

}  // namespace
