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
    /// The bar's centre line.
    double y = SCREEN_H - 75;
    /// Sends the kept text; answers whether it went out.
    std::function<bool(const std::string& typed)> send;
    /// Raises what holds the bar while the keyboard or the emoticon picker is up, by that many points.
    std::function<void(double offset)> raise;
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
    Shape mask_;
    timer::Handle cooldown_;
};

}  // namespace chatDialog

using InputBar = Shared<chatDialog::InputBarObject>;
