/*
 * Provides the pieces from which the map's buildings are put together: name plate, level badge,
 * life bar and looping mark. Each is built once and then changed through its setters as often as
 * its element shows another point. Flags, the bar and the looping sprites are made when first
 * needed and afterwards only hidden or shown, which keeps reuse cheap.
 */
#include "game/common/map/elementParts.h"

#include <algorithm>

#include "game/common/flagMod.h"
#include "game/common/map/mapArt.h"
#include "ui/media/imageMod.h"
#include "ui/media/sprNewMod.h"

namespace elementParts {
namespace {

constexpr double lineHeight = 24;
// The distance between digits before the badge shrinks its number to 0.85, so about 11 as seen on
// the badge.
constexpr double digitStep = 13;
/// The flags below this id are an alliance's emblems, which are drawn smaller.
constexpr int firstBannerId = 100;

display::Frame digitFrame(char digit) {
    return imageMod::frame({"num", 1, std::string("building_lv_yellow_") + digit});
}

}  // namespace

int colorOf(Relation relation) {
    switch (relation) {
        case Relation::self:
            return 16;
        case Relation::alliance:
            return 18;
        case Relation::dungeonEnemy:
            return 8;
        default:
            return 1;
    }
}

void NamePlate::build(Point place, const ImageRef& backing, const PlateLook& look) {
    look_ = look;
    setPosition(place);
    backing_ = imageMod::create(this, backing);
    name_ = uiMod::strokeText({.parent = this, .size = look.fontSize, .color2 = 12, .isBold = look.isBold});
    upperLine_ = uiMod::strokeText({.parent = this, .size = look.fontSize, .color1 = 13, .color2 = 12});
    flagPole_ = display::newGroup(this);
}

// Starts from the picture's own height, not the backing's present size, which may include an upper
// line and would grow with each call of setName.
double NamePlate::plateHeight() const {
    return backing_->frame().size.height * look_.scale.height;
}

void NamePlate::setName(const std::string& name, uiMod::Paint color, const std::string& upperLine) {
    name_->setText(name);
    name_->fill = color;
    upperLine_->setText(upperLine);
    // An upper line adds 24 to the height. The backing moves down by 12 and the name by 24, so the
    // top edge stays put: a plate 40 high reaches from -20 to 20 alone, and from -20 to 44 with
    // the line.
    const double extraHeight = upperLine.empty() ? 0 : lineHeight;
    // With a margin the wider line decides: 90 and 120 with a margin of 60 give 180. The texts
    // must already be set, as their widths are measured here.
    const double width = look_.fitMargin ? std::max(name_->width(), upperLine_->width()) + *look_.fitMargin
                                         : backing_->frame().size.width * look_.scale.width;
    backing_->setSize({width, plateHeight() + extraHeight});
    backing_->y = extraHeight / 2;
    name_->y = extraHeight;
    // Comes after the resizing, because the left end moves with the width.
    flagPole_->x = leftEnd() + 8;
}

// Makes each flag once and keeps it under its id. Id 99 is still an emblem, raised by 20; id 100
// is a banner.
void NamePlate::setFlag(std::optional<int> flagId) {
    if (flagId && !flags_.contains(*flagId)) {
        const bool isEmblem = *flagId < firstBannerId;
        flags_[*flagId] = flagMod::create(
            {.parent = flagPole_, .y = isEmblem ? -20.0 : 0, .id = *flagId, .sizeId = isEmblem ? 2 : 0});
    }
    // An absent id equals none of the stored ones, so it hides every flag.
    for (const auto& [id, flag] : flags_) flag->isVisible = id == flagId;
}

void LevelBadge::build(Point place, const ImageRef& backing) {
    setPosition(place);
    imageMod::create(this, backing);
    // The buildings' badge is slanted, and has "Lv" on its left half.
    const bool isSlanted = backing == mapArt::levelBadge;
    const auto number = display::newGroup(this, isSlanted ? Point{12, -2} : Point{});
    number->rotation = isSlanted ? -12 : 0;
    number->setScale(0.85);
    // The digits are made once as zeros; setLevel swaps their frames and hides those it does not
    // need.
    for (auto& digit : digits_) digit = display::newImage(number, digitFrame('0'));
}

void LevelBadge::setLevel(std::optional<int> level) {
    isVisible = level.has_value();
    if (!level) return;
    // Keeps the text to one to three digits without a sign: 1200 shows as 999, and -1 as 0.
    const std::string text = std::to_string(std::clamp(*level, 0, 999));
    // Centres the number: "12" puts its digits at -6.5 and 6.5, "125" at -13, 0 and 13.
    double digitX = -digitStep * static_cast<double>(text.size() - 1) / 2;
    for (std::size_t place = 0; place < digits_.size(); ++place) {
        digits_[place]->isVisible = place < text.size();
        if (place >= text.size()) continue;
        digits_[place]->setFrame(digitFrame(text[place]));
        digits_[place]->x = std::exchange(digitX, digitX + digitStep);
    }
}

void LifeBar::setFraction(std::optional<double> fraction) {
    isVisible = fraction.has_value();
    if (!fraction) return;
    // Many elements never show a life bar, so it is made with the first fraction and kept from
    // then on.
    if (!bar_) {
        bar_ = gameUiMod::createCutProgressBar(
            {.parent = this, .barType = 4, .barName = "bar_orange", .anchor = Anchor::center});
        bar_->setScale(0.8, 0.6);
    }
    bar_->setBarScale(*fraction);
}

void LoopingMark::build(std::string spriteName, Point place, double scale) {
    spriteName_ = std::move(spriteName);
    setPosition(place);
    setScale(scale);
    isVisible = false;
}

void LoopingMark::setOn(bool isOn) {
    isVisible = isOn;
    // The sprite starts the first time the mark is switched on. Later calls find it there and only
    // change the visibility, so switching on twice neither restarts nor doubles it.
    if (isOn && numChildren() == 0) sprNewMod::playSprite(this, spriteName_);
}

}  // namespace elementParts
