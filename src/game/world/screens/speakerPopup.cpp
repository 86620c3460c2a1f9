/*
 * Supplies the parts of a popup with a speaking figure: the frame, its button and a bubble that
 * pops in again for each line it is given. Building the bubble already goes through say, so it
 * counts as popping from the start until the animation reports its end.
 */
#include "game/world/screens/speakerPopup.h"

#include "game/common/dialogParts.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"

namespace speakerPopup {

BubblePopup show() {
    const auto popup = gameUiMod::showBubblePopup({.needBg = false});
    imageMod::create(popup->content(), "box", 3, "npc_mission_box", {HALF_W, HALF_H + 50})->setHeight(500);
    return popup;
}

void addButton(const BubblePopup& popup, const std::string& text, std::function<void()> onRelease) {
    myWidget::textButton({.parent = popup->content(),
                          .x = HALF_W,
                          .y = 810,
                          .text = text,
                          .isInk = myWidget::Backing::ink,
                          .onRelease = onRelease});
}

void SpeechBubble::build(const std::string& line, double lift) {
    // y grows downwards, so a lift of 40 places the bubble at 260.
    setPosition(215, 300 - lift);
    const auto outline = imageMod::create(this, "box", 3, "dialog_box");
    outline->setWidth(360);
    // The negative scale turns the outline round. The text is a separate child and stays upright.
    outline->setScale(-1);
    text_ = uiMod::plainText(
        {.parent = this, .y = -8, .size = 22, .color = dialogParts::bodyColor, .width = 320, .align = Align::center});
    say(line, 400ms);
}

void SpeechBubble::say(const std::string& line, Millis delay) {
    text_->setText(line);
    // Set before the animation is applied, so the delay counts as popping too.
    isPopping_ = true;
    animations::apply3(this, {.delay = delay, .tag = "monster_dialog", .listener = [this] { isPopping_ = false; }});
}

}  // namespace speakerPopup
