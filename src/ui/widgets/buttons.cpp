/*
 * Builds image buttons from an optional backing, a normal and a pressed face, and an optional
 * label with a shadow. Both faces exist from the start, and `showPressed` switches between them. A
 * touch takes the focus when it begins, follows the finger, and calls `onRelease` if it ends over
 * the face; while a guide is showing, the tap handler makes that call instead. Grey buttons
 * decline both kinds of event. The functions at the end fill in the options for common kinds of
 * button.
 */
#include "ui/widgets/buttons.h"

#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/uiHooks.h"

namespace myWidget {
namespace {

constexpr double shadowDrop = 4;

void addBacking(const Group& button, const ButtonOptions& options) {
    if (options.isInk == Backing::ink) {
        // Cuts the scale down to a whole number and keeps it within the three lengths: 2.7 gives
        // 2, 0.5 gives 1 and 5 gives 3.
        const int length = std::clamp(static_cast<int>(options.scaleNum), 1, 3);
        imageMod::create(button, "button", 1, fmt::format("btn_ink_{}", length), {-2, 0});
    } else if (options.isInk == Backing::black || options.isInk == Backing::brown) {
        imageMod::create(button, "button", 1, options.isInk == Backing::black ? "btn_black_bg" : "btn_brown_bg");
    }
}

Object threeSliceFace(const Group& button, const ButtonOptions& options, bool isPressed) {
    const auto face = display::newGroup(button);
    double right = 0;
    for (int slice = 1; slice <= 3; ++slice) {
        const auto path =
            fmt::format("assets/unpack/button/btn_{}{}{}.png", options.normal == ButtonFace::plain ? "" : "red_", slice,
                        isPressed ? "_over" : "");
        const auto image = uiMod::anchored(display::newImage(face, path, {right, 0}), Anchor::left);
        // Only the middle slice stretches, so the ends keep their shape. It must be widened before
        // its width is added below: slices of 30, 40 and 30 at scale 2 make 140, and the face then
        // starts at -70 to be centred.
        if (slice == 2) image->setWidth(image->width() * options.scaleNum);
        right += image->width();
    }
    face->x = -right / 2;
    return face;
}

std::string pressedFrame(const ButtonOptions& options) {
    if (!options.overFile.empty()) return options.overFile;
    const auto usual = options.defaultFile + "_over";
    // Without a pressed picture in the pack the normal one serves for both, and a press changes
    // nothing in the face.
    return imageMod::exists({"button", options.packIndex, usual}) ? usual : options.defaultFile;
}

Object makeFace(const Group& button, const ButtonOptions& options, bool isPressed) {
    if (options.normal != ButtonFace::frames) return threeSliceFace(button, options, isPressed);
    return imageMod::create(button, "button", options.packIndex,
                            isPressed ? pressedFrame(options) : options.defaultFile);
}

}  // namespace

void ImageButtonObject::build(const ButtonOptions& options) {
    setPosition(options.x, options.y);
    setAnchor(options.anchor.x, options.anchor.y);
    audioIndex_ = options.audioIndex;
    hasShadow_ = !options.isNotShadow;
    onBegan_ = options.onBegan;
    onMoved_ = options.onMoved;
    onRelease = options.onRelease;

    addBacking(this, options);
    pressedFace_ = makeFace(this, options, true);
    face_ = makeFace(this, options, false);
    // Measured with the backing and both faces but before the label, so that neither a long text
    // nor a later `setText` moves the button's anchor.
    extent_ = localBounds().value_or(Bounds{});
    if (options.label) addLabel(*options.label);
    showPressed(false);
    if (options.isGray) {
        setGray(true);
        // A button made grey keeps its shadow, whatever it was asked.
        if (shadow_) shadow_->isVisible = true;
    }

    onTouch([this](const TouchEvent& event) {
        if (isGray_) return false;
        handleTouch(event);
        return true;
    });
    onTap([this] {
        if (isGray_) return false;
        handleTap();
        return true;
    });
}

void ImageButtonObject::addLabel(const ButtonLabel& label) {
    const double size = label.size - addTxtSize;
    // Kept so that `setGray(false)` can bring back the label's own colours.
    labelColor_ = label.color1;
    outlineColor_ = label.color2;
    // Made before the label so that it lies beneath it.
    shadow_ = uiMod::plainText(
        {.parent = this, .y = shadowDrop, .str = label.text, .size = size, .color = Color::black(0.5)});
    label_ = uiMod::strokeText({.parent = this,
                                .x = label.x,
                                .y = label.y,
                                .str = label.text,
                                .size = size,
                                .color1 = label.color1,
                                .color2 = label.color2});
    label_->alpha = label.alpha;
}

Point ImageButtonObject::anchorPoint() const {
    // Turns the anchor's fractions into a point within the measured extent: from -70 with a width
    // of 140, an `anchorX` of 1 gives 70 and 0.5 gives 0.
    return {extent_.xMin + anchorX * extent_.width(), extent_.yMin + anchorY * extent_.height()};
}

void ImageButtonObject::setText(const std::string& text) {
    // The shadow is made together with the label, so this one check covers both.
    if (!label_) return;
    label_->setText(text);
    shadow_->setText(text);
}

void ImageButtonObject::setTextPos(double textX, double textY) {
    if (!label_) return;
    label_->setPosition(textX, textY);
    shadow_->setPosition(textX, textY + shadowDrop);
}

void ImageButtonObject::setGray(bool isGray) {
    isGray_ = isGray;
    if (isGray) {
        // A grey button declines touch events, so the end of a touch under way would not reach
        // `handleTouch`; the focus has to be given up here.
        if (std::exchange(isFocus_, false)) input::clearFocus();
        showPressed(false);
        uiMod::setFillColor(face_);
        if (label_) label_->setFontColor(3, 12);
    } else {
        uiMod::cancelFillColor(face_);
        if (label_) label_->setFontColor(labelColor_, outlineColor_);
    }
}

void ImageButtonObject::handleTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        musicMod::play("button", audioIndex_);
        // With the focus held, moves and the end of this touch come here even when the finger has
        // left the button.
        input::setFocus(this, event.id);
        isFocus_ = true;
        showPressed(true);
        onBegan_(event);
        return;
    }
    if (!isFocus_) return;

    // Tested against the normal face even while the pressed one is showing, so the area stays the
    // same throughout the touch.
    const bool isInside = face_->contentBounds().contains(event.point());
    showPressed(isInside && !event.isOver());
    // The second argument is true while the finger is outside the face.
    if (!event.isOver()) return onMoved_(event, !isInside);

    // The touch is fully ended before `onRelease` runs, so a listener that turns the button grey
    // finds no focus left to clear.
    isFocus_ = false;
    input::clearFocus(event.id);
    if (isInside && !uiHooks::isGuideShowing()) onRelease();
}

void ImageButtonObject::handleTap() {
    // Without a guide `handleTouch` has dealt with the release, and acting here as well would run
    // it twice.
    if (!uiHooks::isGuideShowing()) return;
    musicMod::play("button", audioIndex_);
    onRelease();
}

void ImageButtonObject::showPressed(bool isPressed) {
    face_->isVisible = !isPressed;
    pressedFace_->isVisible = isPressed;
    // A pressed button hides its shadow, and one built without a shadow does not gain it on
    // release.
    if (shadow_) shadow_->isVisible = hasShadow_ && !isPressed;
}

ImageButton createButton(const ButtonOptions& options) {
    return display::make<ImageButtonObject>(options.parent, options);
}

ImageButton textButton(const TextButtonOptions& options) {
    // `scaleNum` serves twice: at 2 it doubles the middle slice and, with an ink backing, also
    // chooses the second ink length.
    return createButton({
        .parent = options.parent,
        .x = options.x,
        .y = options.y,
        .normal = options.isRed ? ButtonFace::red : ButtonFace::plain,
        .scaleNum = options.scaleNum,
        .isInk = options.isInk,
        .label = ButtonLabel{.text = options.text, .size = options.size, .color1 = options.color1},
        .audioIndex = options.audioIndex,
        .isGray = options.isGray,
        .onRelease = options.onRelease,
    });
}

// `position` is where the anchor goes: with `Anchor::topRight` it is the button's top right
// corner, not its centre.
ImageButton closeButton(const Group& parent, Point position, std::function<void()> onRelease, Anchor anchor) {
    return createButton({.parent = parent,
                         .x = position.x,
                         .y = position.y,
                         .defaultFile = "btn_rect_close",
                         .overFile = "btn_rect_close_over",
                         .anchor = anchor,
                         .audioIndex = sounds::closeClick.index,
                         .onRelease = std::move(onRelease)});
}

}  // namespace myWidget
