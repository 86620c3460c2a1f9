/*
 * Drives the shared input box with real taps and typed text, then measures what is drawn. The
 * first test runs under the Android platform name and compares a big box with a single-line one:
 * the big box must fit its background and the single line may outgrow it. The second follows one
 * box through focus and loss of focus, watching its text colour and the mask in the shared group.
 * Both need the tap to give focus before the later checks mean anything, so they stop there if it
 * does not.
 */
#include "game/common/inputBox.h"

#include "platform/device.h"
#include "platform/shapes.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/maskLayer.h"

namespace {

using InputBoxes = CommonScreenTest;

/// The drawn rows of text that lie outside `area`.
std::vector<std::string> rowsOutside(const Bounds& area) {
    std::vector<std::string> outside;
    for (const auto& item : inspect::visibleItems()) {
        const bool isText = item.kind == inspect::Item::Kind::text;
        // Only the vertical extent counts: a row that sticks out sideways still passes, and one
        // that touches an edge is inside.
        const bool isInside = item.bounds.yMin >= area.yMin && item.bounds.yMax <= area.yMax;
        if (isText && !isInside) outside.push_back(item.name);
    }
    return outside;
}

TEST_F(InputBoxes, OnAndroidOnlyASingleLineGrowsAndABoxKeepsItsRowsAndTapsInsideItsBackground) {
    device::setPlatformName("Android");
    const Bounds area{HALF_W - 260, HALF_H - 100, HALF_W + 260, HALF_H + 100};
    const auto background = display::newRect({}, area.center(), {520, 200}, Color::rgb(0, 0, 0, 0));
    const auto box = gameUiMod2::createCommonInputBox(
        {.parent = display::newGroup(), .imgChat = background, .defaultText = "(输入最多60个字)", .isBigBox = true});
    EXPECT_LE(box->inputField->contentBounds().height(), area.height());

    // This lands 80 below the middle, near the lower edge, so a field only one row tall at the top
    // would miss it.
    tap({HALF_W, area.yMax - 20});
    ASSERT_TRUE(box->inputField->hasFocus());
    // These 43 characters stay under the 60 that the hint names, yet need several rows at this
    // width.
    input::postText({"今晚戌时集结攻打黑风寨诸位准时上线带好伤药莫要迟到违者罚银百两另请各位长老清点库房物资"});
    wait(20ms);
    EXPECT_EQ(rowsOutside(area), std::vector<std::string>{});

    const auto lineBackground = display::newRect({}, {HALF_W, 200}, {520, 55}, Color::rgb(0, 0, 0, 0));
    const auto line = gameUiMod2::createCommonInputBox({.parent = display::newGroup(), .imgChat = lineBackground});
    // The expected height is 76, taller than the background's 55.
    EXPECT_DOUBLE_EQ(line->inputField->contentBounds().height(), 40 * 1.9);
}

// While the player types, a mask of three tenths, twice the screen each way, lies in the shared group; the typed text
// takes the caller's colour, which is 3 unless given.
TEST_F(InputBoxes, EditingDimsTheScreenAndColoursTheText) {
    const auto background = display::newRect({}, {HALF_W, 300}, {400, 60}, Color::rgb(0, 0, 0, 0));
    const auto box = gameUiMod2::createCommonInputBox({.parent = display::newGroup(), .imgChat = background});
    EXPECT_EQ(box->inputField->textColor(), uiMod::getNewColorParams(15));
    tap({HALF_W, 300});
    ASSERT_TRUE(box->inputField->hasFocus());
    EXPECT_EQ(box->inputField->textColor(), uiMod::getNewColorParams(3));
    std::vector<Shared<uiMod::MaskObject>> masks;
    for (const Object& child : globalGroup()->children()) {
        if (const auto mask = child.as<uiMod::MaskObject>()) masks.push_back(mask);
    }
    ASSERT_EQ(masks.size(), 1U);
    EXPECT_NEAR(masks[0]->alpha, 0.3, 1e-9);
    EXPECT_NEAR(masks[0]->contentBounds().width(), 2 * SCREEN_W, 0.5);
    EXPECT_NEAR(masks[0]->contentBounds().height(), 2 * SCREEN_H, 0.5);
    // The vector still holds the mask, so it can be asked whether it was removed after it has left
    // the group.
    box->inputField->dropFocus();
    wait(20ms);
    EXPECT_TRUE(masks[0]->isRemoved());
}

}  // namespace
