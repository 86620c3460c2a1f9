#pragma once

#include <functional>
#include <string>

#include "platform/display.h"
#include "platform/native/textField.h"

namespace gameUiMod2 {

struct InputBoxOptions {
    Group parent;
    /// The background in `parent` whose place and size the field takes.
    Object imgChat;
    /// Stands in the field until the editing begins.
    std::string defaultText;
    bool isBigBox = false;
    /// The palette colour of typed text.
    int txtColor = 3;
    /// Slides up to `move_y` while the keyboard is out.
    Group moveGroup;
    double move_y = -490;
    std::function<void()> beganListener;
    std::function<void()> editListener;
    std::function<void()> endListener;
};

/// A text field over a background. While it is edited the screen is dimmed, and a touch elsewhere ends the editing.
class InputBoxObject : public display::GroupObject {
public:
    native::TextField inputField;

    void build(const InputBoxOptions& options);
    /// What has been entered: never the default text, and without line breaks once the editing has ended.
    const std::string& text() const { return text_; }
    void setText(std::string text);

protected:
    void release() override;

private:
    void handleEdit(const native::EditEvent& event);
    void beginEditing();
    void endEditing();

    InputBoxOptions options_;
    std::string text_;
    Object mask_;
};

}  // namespace gameUiMod2

using InputBox = Shared<gameUiMod2::InputBoxObject>;

namespace gameUiMod2 {

InputBox createCommonInputBox(const InputBoxOptions& options);

}  // namespace gameUiMod2
