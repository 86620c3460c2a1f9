/*
 * Builds a button from two stacked faces and a label, and turns touches into press and release
 * callbacks. One face shows at a time, chosen by showPressed. isHeld_ links the phases of a touch:
 * it is set when a touch begins on an enabled button and cleared when that touch is over.
 */
#include "platform/button.h"

#include "platform/shapes.h"

namespace widget {

void ButtonObject::build(const ButtonOptions& options) {
    setPosition(options.x, options.y);
    anchorChildren = true;
    onPress_ = options.onPress;
    onRelease_ = options.onRelease;
    onEvent_ = options.onEvent;
    labelColor_ = options.labelColor;
    overLabelColor_ = options.overLabelColor.value_or(options.labelColor);

    const auto makeFace = [&](const std::string& path) {
        // A label 60 wide at font size 20 gets an area of 80 by 40.
        const Size aroundLabel{display::textWidth(options.label, options.fontSize) + options.fontSize,
                               2 * options.fontSize};
        const Object face =
            path.empty() ? Object(display::newTouchArea(this, {}, aroundLabel)) : Object(display::newImage(this, path));
        if (options.width > 0) face->setWidth(options.width);
        if (options.height > 0) face->setHeight(options.height);
        return face;
    };
    face_ = makeFace(options.defaultFile);
    pressedFace_ = makeFace(options.overFile.empty() ? options.defaultFile : options.overFile);
    label_ = display::newText({.parent = this, .text = options.label, .size = options.fontSize});
    label_->setPosition(options.labelOffset);

    showPressed(false);
    onTouch([this](const TouchEvent& event) { return handleTouch(event); });
    onTap([] {});
}

bool ButtonObject::handleTouch(const TouchEvent& event) {
    // isEnabled is read just here, so disabling the button during a touch does not cancel it.
    if (event.phase == TouchPhase::began && isEnabled) {
        isHeld_ = true;
        input::setFocus(this, event.id);
        onPress_();
    }
    if (!isHeld_) return true;

    // The bounds come from face_ even while it is hidden, so a pressed picture of another size
    // does not change the area.
    const bool isInside = face_->contentBounds().contains(event.point());
    isHeld_ = !event.isOver();
    showPressed(isInside && isHeld_);
    onEvent_(event);
    // Lifting the finger outside, or a cancelled touch, gives no release.
    if (event.phase == TouchPhase::ended && isInside) onRelease_();
    return true;
}

void ButtonObject::showPressed(bool isPressed) {
    face_->isVisible = !isPressed;
    pressedFace_->isVisible = isPressed;
    label_->fill = isPressed ? overLabelColor_ : labelColor_;
}

Button newButton(const ButtonOptions& options) {
    return display::make<ButtonObject>(options.parent, options);
}

}  // namespace widget
