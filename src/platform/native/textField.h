#pragma once

#include <functional>
#include <string>

#include "platform/display.h"
#include "platform/native/style.h"
#include "platform/native/textEditor.h"
#include "platform/text.h"

namespace native {

/// A spell of editing ends with exactly one event: `submitted` for the return key, `ended` for anything else.
enum class EditPhase { began, editing, submitted, ended };

struct EditEvent {
    EditPhase phase = EditPhase::began;
    std::string text;
    /// While editing: the text before the change, and what was put in at which character, counted from 0.
    std::string oldText;
    std::string newCharacters;
    std::size_t startPosition = 0;

    bool isOver() const { return phase == EditPhase::submitted || phase == EditPhase::ended; }
};

struct TextFieldOptions {
    Group parent;
    /// The centre.
    double x = 0;
    double y = 0;
    double width = 350;
    double height = 60;
    std::string text;
    /// Shown while the field is empty.
    std::string placeholder;
    double size = 26;
    Color color = style::ink;
    Color placeholderColor = style::faintInk;
    Align align = Align::left;
    bool isBold = false;
    bool hasBackground = false;
    /// Masks the text, and keeps it off the pasteboard.
    bool isSecure = false;
    InputType inputType = InputType::text;
    std::size_t maxLength = 2000;
    std::function<void(const EditEvent&)> listener;
};

class FieldView;

/// It moves, hides and goes with its parent like any object. A tap gives it the keyboard focus; while it has that, it
/// is drawn and touched above everything else. Hiding it ends the editing; removing it does so without an event.
class TextFieldObject : public display::GroupObject {
public:
    display::Callback<void(const EditEvent&)> listener{this};

    void build(const TextFieldOptions& options, bool isMultiline);

    std::string text() const { return editor_.text(); }
    /// Sends no event.
    void setText(std::string_view text);
    void setTextColor(Color color);
    Color textColor() const;
    /// In characters from 0; a position past the end is the end.
    void setSelection(std::size_t anchor, std::size_t caret);

    void focus();
    void dropFocus() { endEditing(EditPhase::ended); }
    bool hasFocus() const { return static_cast<bool>(floating_); }

    std::optional<Bounds> localBounds() const override { return Bounds::centred(size_); }

protected:
    void release() override;

private:
    void endEditing(EditPhase phase);
    void follow(Millis elapsed);
    void refresh();
    void handleTouch(const TouchEvent& event);
    void handleTap(const TapEvent& event);
    void handleText(const TextEvent& event);
    void handleKey(const KeyEvent& event);
    void handleShortcut(const std::string& key);
    void moveCaret(const std::string& key, bool extend);
    void type(std::string_view text);
    void erase(void (TextEditor::*eraser)());
    void reportEdit(std::string oldText, std::string newCharacters);

    TextEditor editor_{{}};
    Size size_;
    bool isMultiline_ = false;
    bool isSecure_ = false;
    std::u32string composing_;
    Shared<FieldView> view_;
    /// While editing: holds the view in the native layer, and owns the keyboard's listeners.
    Group floating_;
    Point inputMethodPlace_;
};

using TextField = Shared<TextFieldObject>;

TextField newTextField(const TextFieldOptions& options);
/// A field of several lines, in which the return key types a line break.
TextField newTextBox(const TextFieldOptions& options);

/// Empty when no field is being edited.
TextField focusedField();
void dropKeyboardFocus();

}  // namespace native
