/*
 * Lays a native text field over a background image and leads it through its editing. `handleEdit`
 * receives the field's events: the first clears the default text, dims the screen and slides
 * `moveGroup`; changes are copied to `text_`; the last cleans the text, takes the mask away and
 * slides the group back. The caller's listeners run in between, from `options_`, which `release`
 * empties.
 */
#include "game/common/inputBox.h"

#include "core/common/numbers.h"
#include "core/globals.h"
#include "game/mail/model/chatText.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/maskLayer.h"

namespace gameUiMod2 {
namespace {

constexpr Millis slideTime = 200ms;
constexpr int idleColor = uiMod::palette::walnut;

}  // namespace

void InputBoxObject::build(const InputBoxOptions& options) {
    options_ = options;
    const Bounds background = options.imgChat->boundsInParent();
    const bool isAndroid = common::deviceOS() == "Android";
    // On Android a single-line field is drawn taller; a box of several lines keeps to its background.
    const double stretch = isAndroid && !options.isBigBox ? 1.9 : 1;
    // The margins take 30 from the width and 15 from the height: a background 65 high gives a
    // field of 50, or of 95 for a single line on Android.
    const native::TextFieldOptions field{.parent = this,
                                         .x = background.center().x,
                                         .y = background.center().y + (isAndroid ? 4 : 0),
                                         .width = background.width() - 30,
                                         .height = (background.height() - 15) * stretch,
                                         .text = options.defaultText,
                                         .size = 26,
                                         .color = uiMod::getNewColorParams(idleColor),
                                         .isBold = true,
                                         .listener = [this](const native::EditEvent& event) { handleEdit(event); }};
    inputField = options.isBigBox ? native::newTextBox(field) : native::newTextField(field);
}

void InputBoxObject::setText(std::string text) {
    text_ = std::move(text);
    inputField->setText(text_);
}

void InputBoxObject::release() {
    // The mask hangs in the global group, not in this one, so it would outlive the box if it were
    // not removed here.
    display::remove(mask_);
    options_ = {};
}

void InputBoxObject::handleEdit(const native::EditEvent& event) {
    if (event.phase == native::EditPhase::began) return beginEditing();
    if (event.isOver()) return endEditing();

    text_ = event.text;
    // In a big box a line break counts as the end of the entry.
    if (options_.isBigBox && text_.find('\n') != std::string::npos) inputField->dropFocus();
    // The listener is copied before the call, because `release` empties `options_`, and with it
    // the function, if the listener brings about the box's removal.
    if (const auto listener = options_.editListener) listener();
}

void InputBoxObject::beginEditing() {
    if (inputField->text() == options_.defaultText) setText("");
    inputField->setTextColor(uiMod::getNewColorParams(options_.txtColor));
    // The mask of the last editing may still be waiting for its timer; without this, two would lie
    // on each other.
    display::remove(mask_);
    mask_ = uiMod::createMaskLayer({.parent = globalGroup(),
                                    .width = 2 * SCREEN_W,
                                    .height = 2 * SCREEN_H,
                                    .alpha = 0.3,
                                    .onRelease = native::dropKeyboardFocus});
    if (const auto listener = options_.beganListener) listener();
    tween::to(options_.moveGroup, {.time = slideTime, .y = options_.move_y});
}

void InputBoxObject::endEditing() {
    // The mask stays a moment, so that the touch that ended the editing reaches nothing under it.
    timer::after(mask_, 10ms, [mask = mask_] { display::remove(mask); });
    setText(chatMod::replaceFormatChar(inputField->text()));
    // Taken before the listener runs, since a release during it would clear `options_` and the
    // group with it.
    const Group moveGroup = options_.moveGroup;
    if (const auto listener = options_.endListener) listener();
    tween::to(moveGroup, {.time = slideTime, .y = 0});
}

InputBox createCommonInputBox(const InputBoxOptions& options) {
    return display::make<InputBoxObject>(options.parent, options);
}

}  // namespace gameUiMod2
