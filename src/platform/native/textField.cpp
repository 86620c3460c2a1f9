/*
 * Joins a `TextEditor`, which holds the text, to a `FieldView`, which draws it, and feeds them
 * touches, keys and typed text. `focus` moves the view into a floating group in the native layer,
 * whose listeners and frame timer run the editing, and `endEditing` moves it back. That group
 * exists just while the field has focus, which is how `hasFocus` knows. Edits by keyboard go
 * through `reportEdit`, which redraws and then calls the listener; setters only redraw.
 */
#include "platform/native/textField.h"

#include <numbers>

#include "base/utf8.h"
#include "platform/device.h"
#include "platform/native/fieldView.h"
#include "platform/timer.h"

namespace native {
namespace {

// Weak, so that having the focus doesn't keep a field alive.
std::weak_ptr<TextFieldObject> focused;

// The floating view is no longer under the field's parents, so their alphas are multiplied out
// here: 0.5 above 0.8 gives 0.4.
double alphaOnScreen(Object object) {
    double alpha = 1;
    for (; object; object = object->parent()) alpha *= object->alpha;
    return alpha;
}

}  // namespace

void TextFieldObject::build(const TextFieldOptions& options, bool isMultiline) {
    setPosition(options.x, options.y);
    anchorChildren = true;
    size_ = {options.width, options.height};
    isMultiline_ = isMultiline;
    isSecure_ = options.isSecure;
    listener = options.listener;
    editor_ = TextEditor({.inputType = options.inputType, .multiline = isMultiline, .maxLength = options.maxLength});

    view_ = display::make<FieldView>(this, options, isMultiline);
    view_->onTouch([this](const TouchEvent& event) { handleTouch(event); });
    view_->onTap([this](const TapEvent& event) { handleTap(event); });
    // Comes last, as it needs the editor's rules and the view. It draws the field even when the
    // text is empty.
    setText(options.text);
}

void TextFieldObject::setText(std::string_view text) {
    editor_.setText(text);
    refresh();
}

void TextFieldObject::setTextColor(Color color) {
    view_->setTextColor(color);
    refresh();
}

Color TextFieldObject::textColor() const {
    return view_->textColor();
}

void TextFieldObject::setSelection(std::size_t anchor, std::size_t caret) {
    editor_.select(anchor, caret);
    refresh();
}

void TextFieldObject::focus() {
    // Listeners called below may let go of the last other reference to this field.
    const TextField keepAlive = this;
    if (hasFocus() || isRemoved()) return;
    dropKeyboardFocus();
    if (focusedField() || isRemoved()) return;  // the last field's listener had its own plans

    focused = keepAlive.pointer();
    floating_ = display::newGroup(display::nativeLayer());
    floating_->insert(view_);
    input::onKey(floating_, [this](const KeyEvent& event) { return handleKey(event), true; });
    input::onText(floating_, [this](const TextEvent& event) { return handleText(event), true; });
    timer::everyFrame(floating_, [this](Millis elapsed) {
        if (!isShown()) return dropFocus();
        follow(elapsed);
    });
    input::startTextInput(contentBounds());
    // Noted now so that the first `follow` doesn't see a move and start text input again.
    inputMethodPlace_ = localToContent();
    refresh();
    // Puts the group in place at once, not a frame late.
    follow({});
    // Last, so that a listener that calls back, even to drop the focus, finds the field fully set
    // up.
    listener({.phase = EditPhase::began, .text = text()});
}

void TextFieldObject::release() {
    dropFocus();
}

void TextFieldObject::endEditing(EditPhase phase) {
    // Makes a second call harmless, so a spell sends one closing event.
    if (!hasFocus()) return;
    const TextField keepAlive = this;
    focused.reset();
    // Unfinished input is dropped, not typed.
    composing_.clear();
    input::stopTextInput();
    // The view goes back first, or it would be removed along with the group.
    insert(view_);
    display::remove(std::exchange(floating_, {}));
    refresh();
    listener({.phase = phase, .text = text()});
}

// Copies the field's place on screen to the floating group each frame, so that the view keeps up
// with a field that moves, turns or fades. Scales are the lengths of the matrix's axes and
// rotation is the angle of the first: a = 0, b = 2, c = -2, d = 0 gives a scale of 2 both ways and
// 90 degrees.
void TextFieldObject::follow(Millis elapsed) {
    const Matrix matrix = contentMatrix();
    floating_->setPosition(matrix.tx, matrix.ty);
    floating_->setScale(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
    floating_->rotation = std::atan2(matrix.b, matrix.a) * 180 / std::numbers::pi;
    floating_->alpha = alphaOnScreen(this);
    view_->blink(elapsed);
    // `exchange` stores the new place and returns the old, so the input method is told only of a
    // change.
    if (std::exchange(inputMethodPlace_, floating_->position()) != floating_->position()) {
        input::startTextInput(contentBounds());
    }
}

void TextFieldObject::refresh() {
    view_->show(editor_, composing_, hasFocus());
}

void TextFieldObject::handleTouch(const TouchEvent& event) {
    const bool began = event.phase == TouchPhase::began;
    const bool beganHere = contentBounds().contains({event.xStart, event.yStart});
    // Comes before the focus test, so that a touch is let go even if the field lost focus during
    // it.
    if (event.isOver()) return input::clearFocus(event.id);
    if (!hasFocus() || !beganHere || !composing_.empty()) return;
    if (began) input::setFocus(view_, event.id);
    // The first touch sets caret and anchor; later moves of it shift only the caret, which drags
    // out a selection.
    editor_.moveTo(view_->positionAt(contentToLocal(event.point())), !began);
    refresh();
}

void TextFieldObject::handleTap(const TapEvent& event) {
    if (hasFocus()) {
        // A single tap needs nothing more, as the touch has already placed the caret.
        if (event.numTaps > 1) setSelection(0, std::string::npos);
        return;
    }
    editor_.moveTo(std::string::npos, false);
    focus();
}

void TextFieldObject::handleText(const TextEvent& event) {
    // Composing text is kept out of the editor and sends no event. The finished text clears it
    // before being typed.
    composing_ = event.isComposing ? utf8::decode(event.text) : U"";
    if (event.isComposing) return refresh();
    type(event.text);
}

void TextFieldObject::handleKey(const KeyEvent& event) {
    // The back key acts on its release, so that neither half of the stroke reaches the screen beneath.
    if (event.name == "back" && !event.isDown) return dropFocus();
    // While text is being composed, keys such as enter and the arrows are left to the input
    // method.
    if (!event.isDown || !composing_.empty()) return;

    if (event.isCtrlDown) return handleShortcut(event.name);
    if (event.name == "enter") return isMultiline_ ? type("\n") : endEditing(EditPhase::submitted);
    if (event.name == "backspace") return erase(&TextEditor::eraseBackward);
    if (event.name == "delete") return erase(&TextEditor::eraseForward);
    moveCaret(event.name, event.isShiftDown);
}

void TextFieldObject::handleShortcut(const std::string& key) {
    if (key == "a") return setSelection(0, std::string::npos);
    if (key == "v") return type(device::pasteboard());
    // A secure field can still select all and paste, but neither copies nor cuts.
    if (isSecure_ || !editor_.hasSelection()) return;
    if (key == "c" || key == "x") device::setPasteboard(editor_.selectedText());
    if (key == "x") erase(&TextEditor::eraseBackward);
}

void TextFieldObject::moveCaret(const std::string& key, bool extend) {
    const auto moveBy = [&](Point offset) {
        // Goes by place, not by line breaks: the caret's point is shifted by one row and turned
        // back into a position, so wrapped rows count too.
        editor_.moveTo(view_->positionAt(view_->placeOf(editor_.caret()) + offset), extend);
    };
    if (key == "left") editor_.moveLeft(extend);
    if (key == "right") editor_.moveRight(extend);
    if (key == "up") moveBy({0, -view_->rowHeight()});
    if (key == "down") moveBy({0, view_->rowHeight()});
    if (key == "home") editor_.moveTo(0, extend);
    if (key == "end") editor_.moveTo(std::string::npos, extend);
    refresh();
}

void TextFieldObject::type(std::string_view typed) {
    auto oldText = text();
    auto newCharacters = editor_.insert(typed);
    reportEdit(std::move(oldText), std::move(newCharacters));
}

void TextFieldObject::erase(void (TextEditor::*eraser)()) {
    auto oldText = text();
    (editor_.*eraser)();
    reportEdit(std::move(oldText), {});
}

void TextFieldObject::reportEdit(std::string oldText, std::string newCharacters) {
    refresh();
    // Refused input, or typing the same characters over a selection, sends no event.
    if (text() == oldText) return;
    // The caret stands just after what was put in: at 5 with two new characters, they began at 3.
    // After an erasure it is the caret itself.
    const auto startPosition = editor_.caret() - utf8::length(newCharacters);
    listener({EditPhase::editing, text(), std::move(oldText), std::move(newCharacters), startPosition});
}

TextField newTextField(const TextFieldOptions& options) {
    return display::make<TextFieldObject>(options.parent, options, false);
}

TextField newTextBox(const TextFieldOptions& options) {
    return display::make<TextFieldObject>(options.parent, options, true);
}

TextField focusedField() {
    return focused.lock();
}

void dropKeyboardFocus() {
    if (const auto field = focusedField()) field->dropFocus();
}

}  // namespace native
