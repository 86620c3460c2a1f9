/*
 * Reads back the display objects that the text, colour, box and digit helpers build: their
 * strings, places, fills and effects. Expected places are mostly taken from neighbouring pieces or
 * from sizes the test itself passes in. The suite adds nothing to `WidgetTest` and is merely
 * another name for it.
 */
#include "ui/widgets/labels.h"

#include "ui/widgets/digits.h"
#include "ui/widgets/ninePatch.h"
#include "widgetTest.h"

namespace {

using Labels = WidgetTest;
using Lines = std::vector<std::string>;

// Gives the strings in child order, which is the order of placing. Each child is taken as a text,
// so the group may hold nothing else.
Lines piecesOf(const Group& text) {
    Lines pieces;
    for (const auto& child : text->children()) pieces.push_back(child.as<display::TextObject>()->text());
    return pieces;
}

TEST_F(Labels, EveryFormOfColourFallsBackToGreyWhite) {
    const Color fallback = Color::rgb(251, 251, 251);
    EXPECT_EQ(Color(uiMod::Paint(24)), Color::rgb(109, 109, 109));
    EXPECT_EQ(Color(uiMod::Paint("numBlack")), Color::rgb(36, 4, 4));
    EXPECT_EQ(uiMod::olderColor(1), Color::rgb(196, 187, 163));
    for (const int id : {0, 25, -1}) EXPECT_EQ(uiMod::getNewColorParams(id), fallback);
    // The older numbering has holes: 1 has a colour of its own, while 2, 3, 6 and 18 fall back
    // just as 0 does.
    for (const int id : {0, 2, 3, 6, 18}) EXPECT_EQ(uiMod::olderColor(id), fallback);
    EXPECT_EQ(uiMod::namedColor("mauve"), fallback);
}

TEST_F(Labels, AFractionKeepsItsTailUntilTheNextValue) {
    const auto text = uiMod::strokeProgressBarText({.parent = view, .str = "35/120"});
    text->setText(80);
    // Only stores the tail. The label reads "80/120" until the next `setText`, and `getText`
    // leaves the tail out.
    text->setNotChangeStr("/200");
    EXPECT_EQ(text->text(), "80/120");
    EXPECT_EQ(text->getText(), "80");
    text->setText(90);
    EXPECT_EQ(text->text(), "90/200");
}

TEST_F(Labels, RunsWrapByCountOrByWidth) {
    const auto counted = uiMod::mulColorText({.parent = view, .strs = {"abcd", "efg"}, .colors = {8}, .preRowNum = 3});
    // Rows hold three characters across runs. "d" opens the second row, so "efg" finds room for
    // "ef" there and "g" goes below.
    EXPECT_EQ(piecesOf(counted), (Lines{"abc", "d", "ef", "g"}));
    EXPECT_EQ(counted->child(2)->y, 30);
    EXPECT_EQ(counted->child(2)->x, counted->child(1)->width());
    EXPECT_EQ(counted->child(3)->fill, Color::rgb(235, 216, 200));

    const auto cut =
        uiMod::mulColorText({.parent = view, .strs = {"一二三四五六七", "八"}, .size = 20, .width = 50, .lineNum = 2});
    // A row closes with the character that passes the width: three of size 20 make about 60
    // against 50. Two rows are allowed, so "..." stands for the rest of both runs.
    EXPECT_EQ(piecesOf(cut), (Lines{"一二三", "四五六..."}));
    EXPECT_EQ(piecesOf(uiMod::mulColorText({.parent = view, .strs = {"一二三"}, .size = 20, .width = 50})).size(), 1u);
}

TEST_F(Labels, EveryRunPlacesATextAtThePenEvenAnEmptyOne) {
    const auto runs = uiMod::mulColorText({.parent = view, .strs = {"甲", "", "乙"}});
    EXPECT_EQ(piecesOf(runs), (Lines{"甲", "", "乙"}));
    EXPECT_EQ(runs->child(1)->x, runs->child(0)->width());
    // A run that starts on a full row leaves its empty text there and goes on below.
    const auto counted = uiMod::mulColorText({.parent = view, .strs = {"abc", "d"}, .preRowNum = 3});
    EXPECT_EQ(piecesOf(counted), (Lines{"abc", "", "d"}));
    EXPECT_EQ(counted->child(2)->y, 30);
}

// Called without a colour, `setFillColor` greys; with one, it tints. Cancelling undoes the grey
// alone. The label sits one group deeper, so the calls must reach nested children.
TEST_F(Labels, GreyComesAndGoesButATintStays) {
    const auto label = uiMod::strokeText({.parent = display::newGroup(view), .str = "灰"});
    uiMod::setFillColor(view, "red");
    uiMod::setFillColor(view);
    EXPECT_EQ(label->effect, display::Effect::grayscale);
    uiMod::cancelFillColor(view);
    EXPECT_EQ(label->effect, display::Effect::none);
    EXPECT_EQ(label->fill, Color::rgb(255, 0, 0));
}

TEST_F(Labels, ABoxStretchesOnlyItsMiddle) {
    const auto box = uiMod::createRegularNinePatchImage(
        {.parent = view, .y = 100, .imgPath = uiMod::popupBoxPath, .width = 584, .height = 391, .anchor = Anchor::top});
    // Child 4 is the middle of the nine pieces. The borders take 70 in each direction: 584 - 70 =
    // 514, 391 - 70 = 321, and 500 - 70 = 430 after the reset.
    EXPECT_EQ(box->child(4)->width(), 514);
    EXPECT_EQ(box->child(4)->height(), 321);
    box->resetHeight(500);
    EXPECT_EQ(box->child(4)->height(), 430);
    EXPECT_EQ(box->contentBounds().yMin, 100);
    EXPECT_EQ(box->width(), 584);
}

TEST_F(Labels, DigitsNameTheirFramesAndCanBeCentred) {
    const auto number = uiMod::numberUsingImage(
        {.parent = view, .x = 300, .y = 100, .value = "1.5/9", .set = "role_lv", .groupAnchorX = 0.5});
    // The slash is the frame "l" and the point "dot"; the 36 spans the places of the point and the
    // 5.
    EXPECT_EQ(find("role_lv_l")->object->x - find("role_lv_dot")->object->x, 36);
    EXPECT_EQ(number->contentBounds().center().x, 300);
}

}  // namespace
