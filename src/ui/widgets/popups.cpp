/*
 * Builds three kinds of popup and closes them by one pattern: a flag lets only the first request
 * through, a blocker on top takes further touches, and the removal follows later, from a timer or
 * at the end of an animation. The popup box and the bubble call their close listener just before
 * they are removed; the confirm dialog calls its listener at once, with the removal already
 * scheduled. Whatever stands on a box, such as its brow and close button, is placed from the
 * bounds of that box, so the box has to be made first.
 */
#include "ui/widgets/popups.h"

#include "core/common/text.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/ninePatch.h"

namespace gameUiMod {
namespace {

// Long enough for the callback that asks for the removal to return before the removal runs.
constexpr Millis nextFrame = 1ms;

Group orGlobalGroup(const Group& parent) {
    return parent ? parent : globalGroup();
}

NinePatch addBox(const Group& parent, Point center, double height, double width = popupWidth) {
    return uiMod::createRegularNinePatchImage({.parent = parent,
                                               .x = center.x,
                                               .y = center.y,
                                               .imgPath = uiMod::popupBoxPath,
                                               .width = width,
                                               .height = height});
}

Image addBrow(const Group& parent, const Bounds& box) {
    const auto brow = imageMod::create(parent, "box", 1, "box_brow");
    // The brow overlaps the box by 15: for a box top of 200 and a brow 80 high the centre is at
    // 175 and the lower edge at 215.
    brow->setPosition(box.center().x, box.yMin - brow->height() / 2 + 15);
    return brow;
}

// The place is read from the brow, which must already be positioned and must share the title's
// parent.
void addTitle(const Group& parent, const Image& brow, const std::string& title) {
    uiMod::strokeText(
        {.parent = parent, .x = brow->x + 20, .y = brow->y + 25, .str = title, .size = 30, .color1 = 2, .color2 = 12});
}

/// A popup that has begun to close hears no more touches, so that of two ways out tapped in one frame only the first
/// runs; it still keeps them off what lies beneath until it has gone.
void stopHearing(const Group& popup) {
    uiMod::createTouchBlocker(popup);
}

void addCloseButton(const Group& parent, const Bounds& box, std::function<void()> onRelease) {
    const auto button = myWidget::closeButton(parent, {}, std::move(onRelease));
    // Set after the button is made, since its height is needed: 60 high over a box top of 200 puts
    // the centre at 162, which leaves a gap of 8.
    button->setPosition(box.xMax - 31, box.yMin - button->height() / 2 - 8);
}

}  // namespace

void PopupBoxObject::build(const PopupBoxOptions& options) {
    openedAt_ = options.openedAt;
    closeListener = options.closeListener;
    // A parent group of the caller's own goes away with the box. The global group and the stage
    // stay, and only the popup itself is removed.
    removesParent_ = options.parent && options.parent != globalGroup() && options.parent != display::stage();

    if (options.isNeedMask)
        uiMod::createMaskLayer({.parent = this, .alpha = options.alpha < 0.1 ? options.alpha : 0.7});
    const auto box = addBox(this, {options.x, options.y}, options.height);
    box->swallowInput();
    // Made even when it is to be hidden, because the title picture and the title text take their
    // place from it.
    imgTitleBg = addBrow(this, box->boundsInParent());
    imgTitleBg->isVisible = options.isNeedTitleBg;
    if (!options.titlePath.empty()) display::newImage(this, options.titlePath, imgTitleBg->position() + Point{0, 25});
    if (!options.titleText.empty()) addTitle(this, imgTitleBg, options.titleText);
    addCloseButton(this, box->boundsInParent(), [this] { removeGroup(); });
}

void PopupBoxObject::removeGroup() {
    if (std::exchange(isClosing_, true)) return;
    stopHearing(removesParent_ ? parent() : Group(this));
    timer::after(this, nextFrame, [this] {
        // The handle is taken before the listener runs, so the removal keeps its target whatever
        // the listener does.
        const Group dialog = removesParent_ ? parent() : Group(this);
        closeListener();
        display::remove(dialog);
    });
}

void BubblePopupObject::build(const BubblePopupOptions& options) {
    openedAt_ = options.openedAt;
    closeFunc = options.closeFunc;
    uiMod::createMaskLayer({.parent = this, .alpha = options.alpha, .onRelease = [this] { maskListener(); }});
    box_ = display::newGroup(this, {HALF_W, options.y});
    if (options.needBg) addBox(box_, {}, options.height, popupWidth);

    // Content is laid out in screen coordinates but hangs in `box_`, whose origin is the centre of
    // the box. Taking off half a screen puts a child at the screen's centre on the box's centre.
    Point contentShift{-HALF_W, -HALF_H};
    if (!options.title.empty()) {
        // The title lies 45 below the top edge: in a box 400 high it is at -155 and its line at
        // -125.
        const double titleY = 45 - options.height / 2;
        uiMod::plainText({.parent = box_, .y = titleY, .str = options.title, .size = 30, .color = 11});
        imageMod::create(box_, "other", 1, "line_1", {0, titleY + 30});
        contentShift.y += options.titlePadding;
    }
    content_ = options.showG ? options.showG : display::newGroup();
    box_->insert(content_);
    // Moved rather than positioned, so that an offset the caller gave the content is kept.
    content_->translate(contentShift.x, contentShift.y);

    static int popupsShown = 0;
    // Lets mask taps close the popup, unless the caller forbade it or the popup has begun to close
    // in the meantime.
    const auto arm = [this, canClose = !options.notClose] { isShow_ = canClose && !isClosing_; };
    animations::apply3(box_, {.tag = fmt::format("popup{}", ++popupsShown), .listener = arm});
}

// `isShow_` holds back only taps on the mask. A direct `removeGroup` closes the popup even when
// `notClose` was set.
void BubblePopupObject::maskListener() {
    if (!isShow_) return;
    musicMod::play(sounds::click);
    removeGroup();
}

void BubblePopupObject::removeGroup(std::function<void()> onComplete) {
    // A second call ends here, and its `onComplete` is never run.
    if (std::exchange(isClosing_, true)) return;
    isShow_ = false;
    stopHearing(this);
    // The handle keeps the popup alive until the callback is over, and `onComplete` runs last,
    // when the popup has already been removed.
    const auto finish = [self = BubblePopup(this), onComplete] {
        // Removal drops `closeFunc`, so until that has run the popup is only hidden.
        self->isVisible = false;
        self->closeFunc();
        self->removeSelf();
        if (onComplete) onComplete();
    };
    const auto shrink = [this, finish] { tween::to(box_, {.time = 100ms, .scale = 0.8, .onComplete = finish}); };
    // An opening animation may still be at work on the box and would compete with the closing one.
    tween::cancel(box_);
    tween::to(box_, {.time = 100ms, .scale = 1.1, .onComplete = shrink});
}

void ConfirmDialogObject::build(const ConfirmDialogOptions& options) {
    openedAt_ = options.openedAt;
    uiMod::createMaskLayer({.parent = this});
    // The casts give both branches the one type that the conditional needs. Brow and buttons then
    // follow the bounds of whichever picture was made.
    const Object picture = options.imgPath.empty() ? Object(addBox(this, SCREEN_CENTER, options.height))
                                                   : Object(display::newImage(this, options.imgPath, SCREEN_CENTER));
    const Bounds box = picture->boundsInParent();
    addTitle(this, addBrow(this, box), options.title);
    if (options.showG) {
        insert(options.showG);
    } else {
        addLines(options);
    }
    addButtons(options, box);
}

void ConfirmDialogObject::addLines(const ConfirmDialogOptions& options) {
    const auto lines = common::cut(options.content, options.cut);
    // Three lines or more start 110 above the centre and fewer start 60 above it; three lines
    // stand at -110, -75 and -40.
    double lineY = HALF_H - (lines.size() >= 3 ? 110 : 60);
    std::optional<double> leftEdge;
    for (const auto& line : lines) {
        const auto text = uiMod::plainText({.parent = this,
                                            .x = leftEdge.value_or(HALF_W),
                                            .y = lineY,
                                            .str = line,
                                            .size = options.size,
                                            .color = 10,
                                            .anchor = leftEdge ? Anchor::left : Anchor::center});
        // The first line is always centred. For left alignment its left edge becomes the x of the
        // lines after it, so the block lines up under it.
        if (options.alignType == LineAlign::left && !leftEdge) leftEdge = text->boundsInParent().xMin;
        lineY += 35;
    }
}

void ConfirmDialogObject::addButtons(const ConfirmDialogOptions& options, const Bounds& box) {
    const double buttonY = box.yMax - 80 + options.btnDeltaY;
    // A lone button stands in the middle; with a cancel button each moves 130 to its side.
    const double spread = options.haveCancel ? 130 : 0;
    // Closing counts as cancelling and reaches the same listener.
    if (options.haveClose) addCloseButton(this, box, answering(options.cancelListener));
    myWidget::textButton({.parent = this,
                          .x = HALF_W + spread,
                          .y = buttonY,
                          .text = options.okText,
                          .isInk = myWidget::Backing::ink,
                          .isGray = options.isGray,
                          .onRelease = answering(options.okListener)});
    if (options.haveCancel) {
        myWidget::textButton({.parent = this,
                              .x = HALF_W - spread,
                              .y = buttonY,
                              .text = "取   消",
                              .isRed = true,
                              .isInk = myWidget::Backing::ink,
                              .onRelease = answering(options.cancelListener)});
    }
}

// Wraps a button's listener. The wrapped ones share `isAnswered_`, so the first button released
// decides and later ones do nothing.
std::function<void()> ConfirmDialogObject::answering(std::function<void()> listener) {
    return [this, listener = std::move(listener)] {
        if (std::exchange(isAnswered_, true)) return;
        stopHearing(this);
        // Scheduled before the listener is called, so the removal does not depend on what the
        // listener does, and the dialog is not used here after the listener.
        timer::exempt(timer::after(this, nextFrame, [this] { clear(); }));
        if (listener) listener();
    };
}

PopupBox createPopupBoxBg(const PopupBoxOptions& options) {
    return display::make<PopupBoxObject>(options.parent, options);
}

BubblePopup showBubblePopup(const BubblePopupOptions& options) {
    return display::make<BubblePopupObject>(orGlobalGroup(options.parent), options);
}

ConfirmDialog showConfirmDialog(const ConfirmDialogOptions& options) {
    return display::make<ConfirmDialogObject>(orGlobalGroup(options.parent), options);
}

}  // namespace gameUiMod
