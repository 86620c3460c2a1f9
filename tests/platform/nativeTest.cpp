/*
 * Drives text fields, text boxes and alerts as a user would: touches, text and keys are posted to
 * the input queue, and an engine step then lets them take effect. Results are read back from the
 * names of the visible items, the fields' text, the pasteboard and the recorded edit phases. The
 * last test needs no engine and checks how HTML is turned into paragraphs.
 */
#include <gtest/gtest.h>

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "platform/native/alert.h"
#include "platform/native/pageText.h"
#include "platform/native/textField.h"
#include "platform/shapes.h"

namespace {

using native::EditPhase;
using Texts = std::vector<std::string>;

// Collects the phases reported by fields made with newField() and shuts the engine down after each
// test, so that no item or focus carries over to the next.
struct Native : testing::Test {
    std::vector<EditPhase> phases;

    ~Native() override { engine::shutDown(); }

    // Position and listener are overwritten here, so values a test passes for them are lost. The
    // listener points into the fixture.
    native::TextField newField(native::TextFieldOptions options = {}) {
        options.x = HALF_W;
        options.y = HALF_H;
        options.listener = [this](const native::EditEvent& event) { phases.push_back(event.phase); };
        return native::newTextField(options);
    }
};

void tap(Point point) {
    input::postTouch(TouchPhase::began, point);
    input::postTouch(TouchPhase::ended, point);
    engine::step(1s);
}

void type(const std::string& text, bool isComposing = false) {
    input::postText({text, isComposing});
    engine::step();
}

void press(const std::string& key, bool isCtrlDown = false) {
    for (const bool isDown : {true, false}) input::postKey({.name = key, .isDown = isDown, .isCtrlDown = isCtrlDown});
    engine::step();
}

Texts shownTexts() {
    Texts texts;
    for (const auto& item : inspect::visibleItems()) texts.push_back(item.name);
    return texts;
}

TEST_F(Native, AFieldIsEditedFromTheTapToTheReturnKey) {
    const auto field = newField({.placeholder = "名字"});
    // Nothing has the focus yet, so this text must go nowhere and the placeholder stays.
    type("unheard");
    EXPECT_EQ(shownTexts(), Texts{"名字"});

    tap(SCREEN_CENTER);
    type("jiang", true);
    // During composition, Enter belongs to the input method: it neither submits nor commits, so
    // "jiang" is shown while text() is still empty.
    press("enter");
    EXPECT_EQ(shownTexts(), Texts{"jiang"});
    EXPECT_EQ(field->text(), "");
    type("江河湖");
    // The cursor moves between 河 and 湖, so Backspace removes 河.
    press("left");
    press("backspace");
    press("enter");
    EXPECT_EQ(field->text(), "江湖");
    EXPECT_FALSE(native::focusedField());
    // The two editing phases are the committed text and the deletion. Composing reports none, and
    // submitting is not followed by an ended phase.
    EXPECT_EQ(phases, (std::vector{EditPhase::began, EditPhase::editing, EditPhase::editing, EditPhase::submitted}));
}

TEST_F(Native, AFieldAdmitsOnlyItsKindOfInput) {
    const struct {
        native::TextFieldOptions options;
        std::string kept;
    } cases[] = {{{}, "1.5.二0"},
                 {{.maxLength = 2}, "1."},
                 {{.inputType = native::InputType::number}, "150"},
                 {{.inputType = native::InputType::decimal}, "1.50"}};
    // Line breaks are dropped in each case. A number keeps just the digits, a decimal also its
    // first point, and a limit of 2 cuts after "1.".
    device::setPasteboard("1.5.二\r\n0");
    for (const auto& [options, kept] : cases) {
        const auto field = newField(options);
        field->focus();
        press("v", true);
        EXPECT_EQ(field->text(), kept);
    }
}

TEST_F(Native, APasswordIsNeitherShownNorCopied) {
    device::setPasteboard("before");
    newField({.text = "abc", .isSecure = true})->focus();
    press("a", true);
    press("c", true);
    EXPECT_EQ(shownTexts(), Texts{"●●●"});
    EXPECT_EQ(device::pasteboard(), "before");
}

TEST_F(Native, AFocusedFieldFloatsOverAShadeAndEndsWithItsParent) {
    const auto parent = display::newGroup();
    const auto field = newField({.parent = parent, .text = "abc"});
    field->focus();
    // This touch area would take the focus away if it got the tap below, and the "x" would be
    // lost.
    display::newTouchArea({})->onTouch([] { native::dropKeyboardFocus(); });
    parent->y = -300;
    engine::step();
    // The field has followed its parent 300 up. The tap lands at the left of the text, which puts
    // the cursor before "abc".
    tap({HALF_W - 173, HALF_H - 300});
    type("x");
    EXPECT_EQ(field->text(), "xabc");

    parent->isVisible = false;
    engine::step();
    EXPECT_EQ(phases.back(), EditPhase::ended);

    parent->isVisible = true;
    field->focus();
    // Removing the field's parent from inside its own event must leave neither a focus nor an item
    // in the native layer.
    field->listener = [=](const native::EditEvent&) { parent->removeSelf(); };
    type("y");
    EXPECT_FALSE(native::focusedField());
    EXPECT_EQ(display::nativeLayer()->numChildren(), 0);
}

TEST_F(Native, ABoxWrapsAndTakesLineBreaks) {
    // With characters about 26 wide, three take 78 of the 100 and a fourth would need 104, so the
    // line wraps after the third.
    const auto box = native::newTextBox({.x = HALF_W, .y = HALF_H, .width = 100, .height = 200, .size = 26});
    box->focus();
    type("一二三四");
    press("enter");
    type("五");
    EXPECT_EQ(shownTexts(), (Texts{"一二三", "四", "五"}));
    // Up goes by displayed rows: from behind 五 it reaches the wrapped row 四, so "!" lands behind 四
    // and not behind 一.
    press("up");
    type("!");
    EXPECT_EQ(box->text(), "一二三四!\n五");
}

TEST_F(Native, AnAlertTakesAllInputUntilAButtonIsTapped) {
    std::string heard;
    display::newTouchArea({})->onTap([&] { heard += "beneath "; });
    native::showAlert({.message = "?", .buttons = {{"是", [&] { heard += "yes "; }}, {"否", [&] { heard += "no "; }}}});
    tap({10, 10});
    // The last visible item is the last button, 否. The same corner is tapped before and after: the
    // first tap is swallowed, the second reaches the area beneath.
    tap(inspect::visibleItems().back().bounds.center());
    tap({10, 10});
    EXPECT_EQ(heard, "no beneath ");
}

TEST(PageText, KeepsWhatAReaderSees) {
    const std::vector<native::Paragraph> expected{{"公告", true}, {"a < b & 江湖 &odd;"}, {"下一行"}, {"· 一"}};
    // Title, style, script and comment contents vanish, whatever the tag's case. A "<" before a
    // space and the unknown entity stay as text, both numeric entities are decoded, a paragraph
    // inside a list item gives one bullet line, and the unfinished last tag is dropped.
    EXPECT_EQ(native::pageText("<!DOCTYPE html><title>t</title><STYLE>p{}</style><script>if (a<b) x()</script>"
                               "<h1 id=x>公告</h1><!-- <p>no</p> --><p>a\n < <b>b</b> &amp; &#27743;&#x6E56; &odd;"
                               "<br/>下一行</p><ul><li><p>一</ul><a href="),
              expected);
    EXPECT_EQ(native::pageText("one\r\n\r\ntwo"), (std::vector<native::Paragraph>{{"one"}, {"two"}}));
}

}  // namespace
