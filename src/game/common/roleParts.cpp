/*
 * Builds the texts, links and gauges of the lord's screens from shared widgets. `addCentered`
 * makes every outlined text here; sections and links then measure that text to place what belongs
 * beside or under it.
 */
#include "game/common/roleParts.h"

#include "game/common/dialogParts.h"
#include "platform/shapes.h"
#include "ui/media/musicMod.h"

namespace roleParts {

StrokeText addOutlined(const Group& parent, Point left, uiMod::Caption text, double size, int color) {
    return uiMod::anchored(addCentered(parent, left, std::move(text), size, color), Anchor::left);
}

StrokeText addCentered(const Group& parent, Point center, uiMod::Caption text, double size, int color) {
    return uiMod::strokeText({.parent = parent,
                              .x = center.x,
                              .y = center.y,
                              .str = std::move(text),
                              .size = size,
                              .color1 = color,
                              .color2 = 12});
}

StrokeText addSection(const Group& parent, double y, const std::string& text, const std::string& hint) {
    const auto heading = addOutlined(parent, {36, y}, "● " + text, 26, goldColor);
    // The hint starts 12 past the heading's measured right edge, so the heading must be made
    // first.
    if (!hint.empty()) addOutlined(parent, {heading->boundsInParent().xMax + 12, y}, hint, 21, hintColor);
    dialogParts::addDivider(parent, {HALF_W, y + 24}, 600);
    return heading;
}

Group addLink(const Group& parent, Point center, const std::string& text, int color) {
    const Group link = display::newGroup(parent, center);
    // Half the text's width sizes both the underline and the touch area: a text 100 wide gives a
    // line from -50 to 50 and an area 100 by 44.
    const double reach = addCentered(link, {}, text, 22, color)->width() / 2;
    display::newLine(link, {-reach, 14}, {reach, 14}, uiMod::getNewColorParams(color), 2);
    display::newTouchArea(link, {}, {2 * reach, 44});
    return link;
}

void Gauge::build(Point left, int barType, const std::string& barName) {
    setPosition(left);
    bar_ = gameUiMod::createCutProgressBar({.parent = this, .barType = barType, .barName = barName});
    // The bar starts at the gauge's origin, so half its width is its middle. `show` uses both
    // parts, so `build` must come first.
    text_ = addCentered(this, {bar_->width() / 2, 0}, "", 19);
}

void Gauge::show(double current, double total, const std::string& text) {
    bar_->setProgress(current, total);
    text_->setText(text);
}

void onClick(const Object& target, std::function<void()> listener) {
    target->onTap([listener = std::move(listener)] {
        musicMod::play(sounds::click);
        listener();
    });
}

}  // namespace roleParts
