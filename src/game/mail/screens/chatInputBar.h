#pragma once

#include <functional>
#include <string>

#include "platform/native/textField.h"
#include "platform/timer.h"
#include "ui/widgets/buttons.h"

namespace chatDialog {

struct InputBarOptions {
    /// The cooldown's key: a bar built again with the same key resumes its countdown.
    std::string cooldownKey;
    /// The bar's centre line: high enough that the emoticon picker, come up under the raised content, leaves it whole.
    double y = SCREEN_H - 105;
    /// Sends the kept text; answers whether it went out.
    std::function<bool(const std::string& typed)> send;
    /// Raises what holds the bar while the keyboard or the emoticon picker is up, by that many points, and calls
    /// `done` once it stands there.
    std::function<void(double offset, std::function<void()> done)> raise;
};

/// A text field with the length hint, the button that swaps the keyboard for the emoticon picker, and Send with its
/// cooldown, which every tap of Send starts.
class InputBarObject : public display::GroupObject {
public:
    void build(const InputBarOptions& options);
    void clearText();
    void showField(bool shown);

protected:
    void release() override;

private:
    void pressSend();
    void showCooldown();
    void showFaceBtn(bool shown);
    void startTyping(double raise);
    void endTyping();
    Shape layMask(std::function<void()> onTap);
    void dropMask(Shape& mask);
    void raiseContent(double offset);
    void openPicker();
    void closePicker();

    InputBarOptions options_;
    std::string typed_;
    native::TextField field_;
    ImageButton sendBtn_;
    ImageButton coolBtn_;
    Text coolTxt_;
    ImageButton faceBtn_;
    ImageButton keyboardBtn_;
    Group picker_;
    Shape typingMask_;
    Shape pickerMask_;
    /// False while a switch between the keyboard and the picker is under way, so that the content does not drop
    /// back between the two raised heights; true once a move of the content has finished.
    bool isRaised_ = true;
    timer::Handle cooldown_;
};

}  // namespace chatDialog

using InputBar = Shared<chatDialog::InputBarObject>;
