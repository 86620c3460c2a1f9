/*
 * Builds the labels, icons, arrows and buttons that dialogs share, each placed in the parent it is
 * given. Most helpers wrap one widget call with fixed art, sizes or colours and return the object
 * for further changes. `lineUp` works afterwards, on objects that already have their final text
 * and size.
 */
#include "game/common/dialogParts.h"

#include <fmt/format.h>

#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"

namespace dialogParts {

// Makes a centred caption and then moves its anchor, so the same point becomes the left end of the
// text.
Text addLabel(const Group& parent, Point left, uiMod::Caption text, double size, int color) {
    return uiMod::anchored(addCaption(parent, left, std::move(text), size, color), Anchor::left);
}

Text addCaption(const Group& parent, Point center, uiMod::Caption text, double size, int color) {
    return uiMod::plainText(
        {.parent = parent, .x = center.x, .y = center.y, .str = std::move(text), .size = size, .color = color});
}

StrokeText addSliderLabel(const Group& parent, double y) {
    return uiMod::strokeText(
        {.parent = parent, .x = HALF_W, .y = y, .size = 24, .color1 = 20, .color2 = 12, .difxy = 2});
}

Image addDivider(const Group& parent, Point center, double width) {
    const auto line = imageMod::create(parent, "other", 1, "line_1", center);
    line->setWidth(width);
    return line;
}

// The divider lies 22 below the heading's y, so content has to start lower than that.
void addHeading(const Group& parent, double y, const std::string& text, bool isUnderlined) {
    addLabel(parent, {65, y}, text, 24, headingColor);
    if (isUnderlined) addDivider(parent, {HALF_W, y + 22}, 520);
}

Image addResourceIcon(const Group& parent, int resource, Point center, double size) {
    return display::newImageRect(parent, fmt::format("assets/unpack/icon/resource/{}.png", resource), {size, size},
                                 center);
}

Image addIngot(const Group& parent, Point center) {
    const auto ingot = imageMod::create(parent, "other", 1, "small_res_6", center);
    ingot->setSize({38, 38});
    return ingot;
}

// Both arrows use the same picture, the right one mirrored by a negative scale. The group sits at
// the middle of the screen, so a reach of 250 puts them at `HALF_W - 250` and `HALF_W + 250`.
Group addSideArrows(const Group& parent, double y, double reach) {
    const auto arrows = display::newGroup(parent, {HALF_W, y});
    imageMod::create(arrows, "other", 1, "arrow_left", {-reach, 0});
    imageMod::create(arrows, "other", 1, "arrow_left", {reach, 0})->xScale = -1;
    return arrows;
}

void addButtonPair(const ButtonPair& buttons) {
    constexpr double spread = 130;
    myWidget::textButton({.parent = buttons.parent,
                          .x = HALF_W - spread,
                          .y = buttons.y,
                          .text = buttons.leftText,
                          .isRed = true,
                          .isInk = myWidget::Backing::ink,
                          .onRelease = buttons.onLeft});
    myWidget::textButton({.parent = buttons.parent,
                          .x = HALF_W + spread,
                          .y = buttons.y,
                          .text = buttons.confirmText,
                          .isInk = myWidget::Backing::ink,
                          .audioIndex = buttons.confirmSound,
                          .onRelease = buttons.onConfirm});
}

void lineUp(const std::vector<Object>& objects, Point place, double anchorX, double gap) {
    // Starting at minus one gap offsets the gap that the loop adds after the last object. Widths
    // of 50 and 30 with a gap of 4 give -4 + 54 + 34 = 84. An empty list moves nothing.
    double total = -gap;
    for (const auto& object : objects) total += object->boundsInParent().width() + gap;

    // With an `anchorX` of 0.5, that row of 84 starts 42 to the left of `place.x`.
    double left = place.x - total * anchorX;
    for (const auto& object : objects) {
        const Bounds bounds = object->boundsInParent();
        // Moves by the difference between the present and the wanted bounds, so an object's own
        // anchor and earlier position do not matter. Vertically, each object is centred on
        // `place.y`.
        object->translate(left - bounds.xMin, place.y - bounds.center().y);
        left += bounds.width() + gap;
    }
}

}  // namespace dialogParts
