#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/widgets/labels.h"

namespace myWidget {

/// The three-slice face of a button, instead of its frames.
enum class ButtonFace { frames = 0, plain = 1, red = 2 };
/// What lies behind a button: an ink stroke as long as the face, or a black or brown plate.
enum class Backing { none = 0, ink = 1, black = 2, brown = 3 };

struct ButtonLabel {
    std::string text;
    /// Exactly this: nothing is added.
    double size = 25 + addTxtSize;
    uiMod::Paint color1 = uiMod::palette::title;
    uiMod::Paint color2 = uiMod::palette::outline;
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
    /// Instead of frames, the three-slice button, whose middle is stretched `scaleNum` times.
    ButtonFace normal = ButtonFace::frames;
    double scaleNum = 1;
    Backing isInk = Backing::none;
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
    uiMod::Paint color1 = uiMod::palette::light;
    bool isRed = false;
    double scaleNum = 3;
    Backing isInk = Backing::none;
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
    /// In the "button" sounds, played as the press begins; 0 for none, where the target plays its own on a tap.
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
