#pragma once

#include <functional>
#include <string>

#include "platform/display.h"
#include "platform/text.h"

namespace widget {

struct ButtonOptions {
    Group parent;
    double x = 0;
    double y = 0;
    /// Paths of the pictures. Without any, the button is its label on an unseen area.
    std::string defaultFile;
    std::string overFile;
    /// 0 is the picture's or the label's own.
    double width = 0;
    double height = 0;
    std::string label;
    double fontSize = 20;
    Color labelColor;
    std::optional<Color> overLabelColor;
    Point labelOffset;
    std::function<void()> onPress;
    std::function<void()> onRelease;
    /// Every phase of a touch that began on the button.
    std::function<void(const TouchEvent&)> onEvent;
};

/// The engine's plain button. The game's own screens use `myWidget::createButton`.
class ButtonObject : public display::GroupObject {
public:
    bool isEnabled = true;

    void build(const ButtonOptions& options);
    const Text& label() const { return label_; }

private:
    bool handleTouch(const TouchEvent& event);
    void showPressed(bool isPressed);

    Object face_;
    Object pressedFace_;
    Text label_;
    Color labelColor_;
    Color overLabelColor_;
    bool isHeld_ = false;
    display::Callback<void()> onPress_{this};
    display::Callback<void()> onRelease_{this};
    display::Callback<void(const TouchEvent&)> onEvent_{this};
};

using Button = Shared<ButtonObject>;

Button newButton(const ButtonOptions& options);

}  // namespace widget
