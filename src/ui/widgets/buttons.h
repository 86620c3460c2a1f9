#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/widgets/labels.h"

namespace myWidget {

struct ButtonLabel {
    std::string text;
    /// Exactly this: nothing is added.
    double size = 25 + addTxtSize;
    uiMod::Paint color1 = 2;
    uiMod::Paint color2 = 12;
    double alpha = 1;
    double x = 0;
    double y = 0;
};

struct ButtonOptions {
    Group parent;
    double x = 0;
    double y = 0;
    /// Frames of the "button" sheet `packIndex`. Without `overFile`, the pressed frame is the one whose name adds
    /// "_over", or else the same.
    std::string defaultFile;
    std::string overFile;
    int packIndex = 1;
    /// Instead of frames, the three-slice button: 1 plain, 2 red. Its middle is stretched `scaleNum` times.
    int normal = 0;
    double scaleNum = 1;
    /// The backing: 1 ink, 2 black, 3 brown.
    int isInk = 0;
    std::optional<ButtonLabel> label;
    Anchor anchor;
    /// In the "button" sounds.
    int audioIndex = 1;
    bool isNotShadow = false;
    bool isGray = false;
    std::function<void(const TouchEvent&)> onBegan;
    std::function<void(const TouchEvent&, bool isOutside)> onMoved;
    std::function<void()> onRelease;
};

/// Sounds at touch-down and acts on a release inside its picture; while the tutorial shows a step, on the tap.
class ImageButtonObject : public display::GroupObject {
public:
    display::Callback<void()> onRelease{this};

    void build(const ButtonOptions& options);

    /// These two do nothing without a label.
    void setText(const std::string& text);
    void setTextPos(double textX, double textY);
    /// Empty without a label.
    const StrokeText& label() const { return label_; }

    /// A grey button is inert, and lets touches through.
    void setGray(bool isGray);
    bool isGray() const { return isGray_; }
    bool isFocus() const { return isFocus_; }

protected:
    Point anchorPoint() const override;

private:
    void addLabel(const ButtonLabel& label);
    void handleTouch(const TouchEvent& event);
    void handleTap();
    void showPressed(bool isPressed);

    /// Of the pictures alone, so that neither the label nor a badge added later moves the button.
    Bounds extent_;
    Object face_;
    Object pressedFace_;
    Text shadow_;
    StrokeText label_;
    Color labelColor_;
    Color outlineColor_;
    int audioIndex_ = 1;
    bool hasShadow_ = true;
    bool isGray_ = false;
    bool isFocus_ = false;
    display::Callback<void(const TouchEvent&)> onBegan_{this};
    display::Callback<void(const TouchEvent&, bool)> onMoved_{this};
};

}  // namespace myWidget

using ImageButton = Shared<myWidget::ImageButtonObject>;

namespace myWidget {

ImageButton createButton(const ButtonOptions& options);

struct TextButtonOptions {
    Group parent;
    double x = 0;
    double y = 0;
    std::string text;
    /// Exactly this: nothing is added.
    double size = 25 + addTxtSize;
    uiMod::Paint color1 = 1;
    bool isRed = false;
    double scaleNum = 3;
    int isInk = 0;
    int audioIndex = 1;
    bool isGray = false;
    std::function<void()> onRelease;
};

/// The usual labelled three-slice button.
ImageButton textButton(const TextButtonOptions& options);

/// The usual cross, with its sound.
ImageButton closeButton(const Group& parent, Point position, std::function<void()> onRelease,
                        Anchor anchor = Anchor::center);

}  // namespace myWidget

namespace gameUiMod2 {

struct BtnClickOptions {
    Object target;
    std::function<void()> finishListener;
    /// In the "button" sounds.
    int musicType = 5;
    /// The area that counts as inside, in the target's own coordinates; absent, that side of its present bounds.
    std::optional<double> minOffsetX;
    std::optional<double> maxOffsetX;
    std::optional<double> minOffsetY;
    std::optional<double> maxOffsetY;
};

/// Makes any object a button that shrinks while it is pressed.
void btnClick(const BtnClickOptions& options);
void btnClick(const Object& target, std::function<void()> finishListener);

}  // namespace gameUiMod2
