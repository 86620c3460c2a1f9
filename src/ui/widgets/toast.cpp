/*
 * Shows short-lived notices: a line of text, a message on a background, or a group the caller has
 * built. For the two popups a holder carries the optional veil and the moving content; zoomIn
 * brings the content in, and riseAway moves it out and then removes the holder with all it
 * contains. The plain prompt has neither movement and simply goes after its time. Nothing is
 * returned to the callers, so removal rests on the timer set at creation.
 */
#include "ui/widgets/toast.h"

#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"

namespace {

// A logout cancels all other timers, and would leave a toast that blocks touches standing for ever.
void removeAfter(const Object& object, Millis delay) {
    timer::exempt(timer::after(object, delay, [object] { object->removeSelf(); }));
}

/// Lets `body` stand until `showTime`, then rise to `endY`; after that `holder` goes.
void riseAway(const Group& holder, const Group& body, Millis showTime, double endY) {
    // The rise starts 200 ms after showTime and lasts 300 ms, so it ends just as the holder is
    // removed; these numbers must change together. A showTime of 1500 ms gives a rise from 1700 to
    // 2000 ms.
    tween::to(body, {.time = 300ms, .delay = showTime + 200ms, .y = endY, .alpha = 0.5, .easing = easing::inQuad});
    removeAfter(holder, showTime + 500ms);
}

/// The faint veil over the whole screen that a toast or a message lays down; only a blocking one keeps touches off.
void addVeil(const Group& parent, bool blocksTouches) {
    const auto veil =
        blocksTouches ? uiMod::createTouchBlocker(parent) : display::newRect(parent, SCREEN_CENTER, SCREEN_SIZE);
    veil->fill = Color::black(0.02);
}

}  // namespace

void uiMod::prompt(std::string text, PromptTouch touch, double y) {
    constexpr double textMargin = 100;
    if (y == 100 || y == 80) y = HALF_H - 200;

    const auto toast = display::newGroup();
    addVeil(toast, touch == PromptTouch::blocked);
    const auto frame = imageMod::create(toast, "box", 1, "box_tips_1", {HALF_W, y});
    const auto label = plainText(
        {.parent = toast, .x = HALF_W, .y = y - 8, .str = std::move(text), .size = 27, .color = 1, .isBold = true});
    // Long text widens the frame, short text leaves it as it is: a label 500 wide needs a frame of
    // at least 600.
    frame->setWidth(std::max(frame->width(), label->width() + textMargin));
    removeAfter(toast, 1200ms);
}

namespace gameUiMod {

void zoomIn(const Object& popup, Millis time, Millis delay) {
    tween::from(popup, {.time = time, .delay = delay, .scale = 0.3, .alpha = 0.5, .easing = easing::outBack});
}

void showMsgPopup(const MsgPopupOptions& options) {
    const auto holder = display::newGroup(globalGroup());
    if (!options.canTouch) addVeil(holder, true);
    const auto body = display::newGroup(holder, {HALF_W, options.posy});
    imageMod::create(body, "box", options.packIndex, options.bgName);
    if (options.showGroup) {
        body->insert(options.showGroup);
        options.showGroup->setPosition(0, 0);
    } else {
        uiMod::strokeText({.parent = body, .y = -10, .str = options.text, .size = 27, .color1 = 1, .color2 = 12});
    }

    // The holder stays hidden through the delay, and the same delay is added to the zoom and the
    // rise so that all three keep step.
    if (options.delay > 0ms) {
        holder->isVisible = false;
        timer::after(holder, options.delay, [holder] { holder->isVisible = true; });
    }
    zoomIn(body, 500ms, options.delay);
    riseAway(holder, body, options.delay + options.showTime, options.posy - 150);
}

void showImgPopup(const ImgPopupOptions& options) {
    // The parent has to be read before the insert below moves the group into the holder.
    const auto holder = display::newGroup(options.popupGroup->parent());
    if (!options.canTouch) addVeil(holder, true);
    holder->insert(options.popupGroup);
    options.popupGroup->setPosition(HALF_W, options.y);
    zoomIn(options.popupGroup, options.zoomTime);
    riseAway(holder, options.popupGroup, options.zoomTime, 200);
}

}  // namespace gameUiMod
