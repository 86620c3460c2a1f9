/*
 * Runs the typing bar: after the build, field events and taps drive everything. The field's text
 * is mirrored in typed_, which Send and the emoticon picker work on. Keyboard and picker take
 * turns; each lays a mask whose tap closes it and asks the owner, through the raise callback, to
 * lift the content. isRaised_ has to be cleared before one replaces the other, because closing
 * either of them lowers the content while it is true.
 */
#include "game/mail/screens/chatInputBar.h"

#include <fmt/format.h>

#include <map>

#include "core/common/numbers.h"
#include "core/globals.h"
#include "core/tables/getSettingMod.h"
#include "game/common/chatContent.h"
#include "game/mail/model/chatText.h"
#include "platform/clock.h"
#include "platform/owner.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"

namespace chatDialog {
namespace {

constexpr double keyboardRaise = 510;
constexpr double androidKeyboardRaise = 480;
// With the default bar line of SCREEN_H - 105, a raise of 300 puts the bar at SCREEN_H - 405, 40
// points above the picker's top edge at SCREEN_H - 365. The three values belong together.
constexpr double pickerRaise = 300;
constexpr double pickerHeight = 365;
constexpr Millis raiseTime = 200ms;
constexpr Millis sendAfter = 200ms;
constexpr Millis maskGoesAfter = 10ms;
constexpr int typedColour = 3;

// Kept when the bar goes, so that a cooldown runs on across openings.
std::map<std::string, std::int64_t> lastSendTimes;

// Seconds left to wait, never below 0; a key without a send yet waits 0. With an interval of 4 and
// a send at 100, the answer is 3 at 101 and 0 from 104 on.
std::int64_t cooldownLeft(const std::string& key) {
    const auto last = lastSendTimes.find(key);
    if (last == lastSendTimes.end()) return 0;
    return std::max<std::int64_t>(0, getSettingMod::getEnvCfg("MsgInterval", 4) - (deviceClock::now() - last->second));
}

}  // namespace

void InputBarObject::build(const InputBarOptions& options) {
    options_ = options;
    const double y = options.y;
    // Android's keyboard stands lower, and its field is drawn taller.
    const bool isAndroid = common::deviceOS() == "Android";
    const double raise = isAndroid ? androidKeyboardRaise : keyboardRaise;
    imageMod::create(this, "other", 1, "box_split_line_1", {HALF_W, y - 45});
    imageMod::create(this, "box", 1, "chat_input_bg", {290, y});
    // The hint stands in muted brown; what is typed, once the field is focused or an emoticon chosen, in palette 3.
    field_ = native::newTextField({.parent = this,
                                   .x = 290,
                                   .y = y + (isAndroid ? 4 : 0),
                                   .width = 360,
                                   .height = 56 * (isAndroid ? 1.9 : 1),
                                   .placeholder = chatMod::getMsgLengthHint(),
                                   .color = uiMod::getNewColorParams(typedColour),
                                   .placeholderColor = Color::rgb(96, 75, 55),
                                   .isBold = true,
                                   .listener = [this, raise](const native::EditEvent& event) {
                                       if (event.phase == native::EditPhase::began) {
                                           startTyping(raise);
                                       } else if (event.isOver()) {
                                           endTyping();
                                       }
                                       typed_ = event.text;
                                   }});
    field_->isVisible = false;
    faceBtn_ = myWidget::createButton(
        {.parent = this, .x = 55, .y = y, .defaultFile = "btn_expression", .audioIndex = 3, .onRelease = [this] {
             openPicker();
         }});
    keyboardBtn_ = myWidget::createButton(
        {.parent = this, .x = 55, .y = y, .defaultFile = "btn_keyboard", .audioIndex = 3, .onRelease = [this] {
             showFaceBtn(true);
             // Cleared before the focus call: focusing leads to startTyping, whose closePicker
             // would otherwise lower the content just as the keyboard is to raise it.
             isRaised_ = false;
             field_->focus();
             field_->setSelection(typed_.size(), typed_.size());
         }});
    keyboardBtn_->isVisible = false;
    sendBtn_ = myWidget::textButton(
        {.parent = this, .x = 555, .y = y, .text = "发   送", .scaleNum = 1.6, .onRelease = [this] { pressSend(); }});
    coolBtn_ = myWidget::textButton({.parent = this, .x = 555, .y = y, .scaleNum = 1.6, .isGray = true});
    coolTxt_ = uiMod::plainText({.parent = this, .x = 555, .y = y, .size = 25, .color = 1});
    showCooldown();
}

void InputBarObject::release() {
    // The picker's parent is the global group, not this bar, so it has to be removed separately.
    display::remove(picker_);
    picker_ = {};
}

void InputBarObject::clearText() {
    // Send reads typed_, not the field, so emptying the field alone could send the old text again.
    typed_.clear();
    field_->setText("");
}

void InputBarObject::showField(bool shown) {
    field_->isVisible = shown;
}

void InputBarObject::showCooldown() {
    const std::int64_t left = cooldownLeft(options_.cooldownKey);
    sendBtn_->isVisible = left <= 0;
    coolBtn_->isVisible = coolTxt_->isVisible = left > 0;
    coolTxt_->setText(fmt::format("{}s", left));
    // pressSend calls this directly as well; a tick still pending would go on as a second
    // countdown.
    timer::cancel(cooldown_);
    if (left > 0) cooldown_ = timer::after(this, 1000ms, [this] { showCooldown(); });
}

void InputBarObject::pressSend() {
    native::dropKeyboardFocus();
    // The cooldown starts at the tap, before the text goes out, and the answer of send does not
    // undo it.
    lastSendTimes[options_.cooldownKey] = deviceClock::now();
    showCooldown();
    // typed_ is read when the timer fires, not at the tap, so text the field reports in between is
    // still included.
    timer::after(this, sendAfter, [this] { options_.send(typed_); });
}

void InputBarObject::showFaceBtn(bool shown) {
    faceBtn_->isVisible = shown;
    keyboardBtn_->isVisible = !shown;
}

void InputBarObject::startTyping(double raise) {
    closePicker();
    typingMask_ = layMask([] { native::dropKeyboardFocus(); });
    raiseContent(raise);
    showFaceBtn(true);
}

void InputBarObject::endTyping() {
    dropMask(typingMask_);
    if (isRaised_) raiseContent(0);
}

Shape InputBarObject::layMask(std::function<void()> onTap) {
    // Twice the screen's height, so that it still covers the screen while the content stands raised.
    const Shape mask = uiMod::createTouchBlocker(this);
    mask->setSize({SCREEN_W, 2 * SCREEN_H});
    mask->alpha = 0.01;
    mask->onTap(std::move(onTap));
    mask->toBack();
    return mask;
}

void InputBarObject::dropMask(Shape& mask) {
    if (!mask) return;
    // The timer holds its own handle and the member is cleared at once, so a mask laid within the
    // 10 ms is not removed with the old one. The delay also lets the mask's own tap handler finish
    // first.
    timer::after(this, maskGoesAfter, [mask] { display::remove(mask); });
    mask = {};
}

void InputBarObject::raiseContent(double offset) {
    options_.raise(offset, owned(this, [this] { isRaised_ = true; }));
}

void InputBarObject::openPicker() {
    showFaceBtn(false);
    // Cleared before the focus is dropped, so that endTyping leaves the content up for the picker.
    isRaised_ = false;
    native::dropKeyboardFocus();
    if (!pickerMask_) {
        pickerMask_ = layMask([this] {
            closePicker();
            showFaceBtn(true);
        });
    }
    timer::after(this, maskGoesAfter, [this] { raiseContent(pickerRaise); });
    if (!picker_) {
        picker_ = chatMod::createExpressionView({.parent = globalGroup(),
                                                 .boxHeight = pickerHeight,
                                                 .selectListener = [this](const chatMod::Emoticon& face) {
                                                     // Appended at the end wherever the cursor was, and
                                                     // to typed_ as well as the field, so that Send has
                                                     // it without waiting for a field event.
                                                     typed_ += std::string(face.desc);
                                                     field_->setText(typed_);
                                                     field_->setSelection(typed_.size(), typed_.size());
                                                 }});
        picker_->y = SCREEN_H;
        tween::to(picker_, {.time = raiseTime, .y = SCREEN_H - pickerHeight});
    }
}

void InputBarObject::closePicker() {
    dropMask(pickerMask_);
    if (picker_) {
        tween::to(picker_,
                  {.time = raiseTime, .y = SCREEN_H, .onComplete = [picker = picker_] { display::remove(picker); }});
        // The tween keeps the closing group; with the member cleared, openPicker can build a new
        // one while the old one still slides out.
        picker_ = {};
        if (isRaised_) raiseContent(0);
    }
}

}  // namespace chatDialog
