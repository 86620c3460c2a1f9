/*
 * Builds small display groups for use in larger views: a tip for an empty list, a durability
 * readout and a stone button. Each is attached to the given parent and returned, so the caller can
 * move or remove it as one piece. Texts are laid out from measured widths or from which strings
 * are present, and the button's pressed look lives in closures over its two captions.
 */
#include "game/common/smallWidgets.h"

#include <fmt/format.h>

#include "core/common/text.h"
#include "core/tables/clientContent.h"
#include "game/hud/mapScenes.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"

namespace gameUiMod {

// Title and body may each be missing. With both, the title stands at -45 and the body at 10; one
// alone moves to 30.
Group createNullViewTips(const Group& parent, int tipNumber, Point position, const std::optional<std::string>& fill) {
    constexpr double loneTextY = 30;
    constexpr double titleY = -45;
    auto [title, body] = clientContent->emptyViewTip(tipNumber);
    // The filling comes before the layout because the tests below look at the final body. It
    // changes the local text only.
    if (fill) body = common::replaceAll(body, "#", *fill);

    const Group tip = display::newGroup(parent, position);
    const Image box = imageMod::create(tip, "box", 2, "prompt_bg_box");
    uiMod::setAnchor(display::newImage(tip, "assets/unpack/npc/npc_0.png", {320, 60}), Anchor::bottomRight);

    // The box is centred on the tip's origin, so its left edge is at minus half its width. A box
    // 400 wide puts the texts at -150, 50 inside that edge.
    const double left = 50 - box->width() / 2;
    uiMod::strokeText({.parent = tip,
                       .x = left,
                       .y = body.empty() ? loneTextY : titleY,
                       .str = title,
                       .size = 26,
                       .color1 = 1,
                       .color2 = 12,
                       .anchor = Anchor::left});
    if (body.empty()) return tip;
    uiMod::strokeText({.parent = tip,
                       .x = left,
                       .y = title.empty() ? loneTextY : titleY + 55,
                       .str = body,
                       .size = 24,
                       .color1 = 1,
                       .color2 = 12,
                       .anchor = Anchor::left,
                       .width = 330});
    return tip;
}

Group createDurableStrokeText(const DurabilityOptions& options) {
    const Group line = display::newGroup(options.parent, {options.x, options.y});
    line->anchorChildren = true;
    double x = 0;
    // Each call starts where the previous text ended, so the calls must follow reading order.
    // Without the label the number simply starts at 0.
    const auto append = [&](uiMod::Caption text, int color) {
        x += uiMod::strokeText({.parent = line,
                                .x = x,
                                .str = std::move(text),
                                .size = options.size,
                                .color1 = color,
                                .color2 = 12,
                                .anchor = Anchor::left,
                                .difxy = 2.2})
                 ->width();
    };
    if (!options.hideLabel) append("耐久 : ", 1);
    // Only a value strictly below the total changes colour; an equal or higher one looks like the
    // rest of the line.
    append(options.current, options.current < options.total ? 8 : 1);
    append(fmt::format("/{}", options.total), 1);
    return line;
}

// Both captions exist from the start, and a touch merely swaps which one is visible. The pressed
// one is smaller, 19 against 22, which makes the stone seem to sink.
Group createStoneButton(const StoneButtonOptions& options) {
    const Group stone = display::newGroup(options.parent, {options.x, options.y});
    const Text normal =
        uiMod::strokeText({.parent = stone, .str = options.label, .size = 22, .color1 = 22, .color2 = 12});
    const Text pressed =
        uiMod::strokeText({.parent = stone, .str = options.label, .size = 19, .color1 = 21, .color2 = 12});
    // Captures the two handles by value because the touch handlers call it long after this
    // function has returned.
    const auto showPressed = [normal, pressed](bool isPressed) {
        normal->isVisible = !isPressed;
        pressed->isVisible = isPressed;
    };
    showPressed(false);
    if (options.isGray) uiMod::setFillColor(normal);

    // Dragging off the button brings back the normal caption, and dragging onto it again shows the
    // pressed one.
    const auto button = myWidget::createButton(
        {.parent = stone,
         .defaultFile = "btn_stone",
         .packIndex = 2,
         .isGray = options.isGray,
         .onBegan = [showPressed](const TouchEvent&) { showPressed(true); },
         .onMoved = [showPressed](const TouchEvent&, bool isOutside) { showPressed(!isOutside); },
         .onRelease = options.onRelease});
    // The button is created after the captions and would cover them if it stayed in front.
    button->toBack();
    // Resets the caption when the touch ends, whether or not that counts as a release on the
    // button. Returning false leaves the event unhandled here, so this listener does not claim it.
    button->onTouch([showPressed](const TouchEvent& event) {
        if (event.isOver()) showPressed(false);
        return false;
    });
    return stone;
}

void mainUiGroupEffect(bool slideOut) {
    mainUiMod::mainUiDynEffect(slideOut);
}

}  // namespace gameUiMod
