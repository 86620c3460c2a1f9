/*
 * Types the same text into the recipient field and then into the body, each in a newly opened
 * write-mail view, and checks that it is drawn in colour 3.
 */
#include "game/mail/sceneNames.h"
#include "platform/input.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/colors.h"

using WriteMailView = CommonScreenTest;

TEST_F(WriteMailView, WhatIsTypedTakesTheTypedColour) {
    for (const Point field : {Point{380, 190}, Point{HALF_W, 500}}) {
        mailDialog::createWriteMailView({});
        wait(400ms);
        tap(field);
        // The text is only posted here; the wait after it lets a frame deliver it.
        input::postText({"你好"});
        wait(20ms);
        const auto typed = shown("你好");
        ASSERT_FALSE(typed.empty());
        EXPECT_EQ(typed.at(0)->fill, uiMod::getNewColorParams(3));
        globalGroup()->removeChildren();
        wait(20ms);
    }
}
