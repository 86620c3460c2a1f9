/*
 * Builds the menu that unfolds from a map point, and folds it up again. build comes first, because
 * addButtons uses its drop, and addTitleBox must precede addFavoriteStar, which hangs on the
 * title's frame. Each part is put in its final place and then animated out of the origin, which is
 * the tapped point. close runs the movement backwards and removes the menu at its end.
 */
#include "game/common/map/pointMenu.h"

#include <fmt/format.h>

#include "game/world/model/collectMod.h"
#include "platform/shapes.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/objectEffects.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/labels.h"

namespace positionInfoDialog {
namespace {

constexpr Millis openTime = 300ms;
constexpr double foldedScale = 0.3;

/// By the number of buttons.
const std::vector<MenuLayout> menuLayouts{
    {{0, 120}},
    {{-50, 115}, {50, 115}},
    {{-115, 90}, {0, 120}, {115, 90}},
    {{-45, 120}, {-115, 90}, {115, 90}, {45, 120}},
};

void moveOutOfPoint(const Object& part) {
    // Animates from the origin to where the part stands now, so the part must have its final
    // position before this is called.
    tween::from(part, {.time = openTime, .x = 0, .y = 0, .easing = easing::outBack});
}

void moveIntoPoint(const Object& part, Millis time) {
    // The menu can be closed while it is still opening. Without the cancel, the opening movement
    // would go on pulling the part outwards.
    tween::cancel(part);
    tween::to(part, {.time = time, .x = 0, .y = 0});
}

Group createMenuButton(const Group& parent, const MenuButton& options, Point position) {
    const auto button = display::newGroup(parent, position);
    const auto face = imageMod::create(button, "button", 1, options.img);
    uiMod::strokeText(
        {.parent = button, .y = face->height() * 0.3, .str = options.txtLabel, .color1 = 1, .color2 = 11});
    const auto act = [onRelease = options.onRelease] {
        musicMod::play(sounds::click);
        onRelease();
    };
    button->onTouch([] {});
    // The sound and the action are handed to the button's effect as its callback, and do not run
    // straight from the tap.
    button->onTap([button, face, act] { animations::imgBtnEffect(face, owned(button, act)); });
    return button;
}

}  // namespace

void PointMenuObject::build(double drop) {
    drop_ = drop;
    backdrop_ = imageMod::create(this, "uncompressed", 1, "state_bg", {0, 80 + drop});
    tween::from(backdrop_, {.time = openTime, .y = 0, .scale = foldedScale, .easing = easing::outBack});
}

void PointMenuObject::addButtons(const std::vector<MenuButton>& buttons, MenuLayout layout) {
    // Two buttons get (-50, 115) and (50, 115). The usual places for four do not run from left to
    // right: the first two buttons take the inner and outer left, the last two the outer and inner
    // right.
    if (layout.empty()) layout = nth(menuLayouts, std::ssize(buttons));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // A layout of the caller's needs a place for each button, or at() throws. The drop is
        // added here: with a drop of 20, the place (0, 120) becomes (0, 140).
        buttons_.push_back(createMenuButton(this, buttons[i], layout.at(i) + Point{0, drop_}));
        moveOutOfPoint(buttons_.back());
    }
}

Group PointMenuObject::addTitleBox(double boxY) {
    titleBox_ = display::newGroup(this, {0, boxY});
    titleFrame_ = imageMod::create(titleBox_, "box", 1, "box_world_title_bg");
    moveOutOfPoint(titleBox_);
    return titleBox_;
}

void PointMenuObject::addFavoriteStar(MapTile tile, const std::string& remark) {
    // Half the frame's width puts the mark at the right end of the box, whose origin is its
    // middle.
    const auto mark = display::newGroup(titleBox_, {titleFrame_->width() / 2, -10});
    uiMod::setAnchor(imageMod::create(mark, "other", 1, "world_collect_bg", {25, 25}), Anchor::bottomRight);
    uiMod::setAnchor(sprNewMod::playSprite(mark, "world_collect_flash", {24, 28}), Anchor::bottomRight);
    const auto star = imageMod::create(mark, "other", 1, "world_collect_icon");
    mark->onTouch([] {});
    mark->onTap([star, tile, remark] {
        musicMod::play(sounds::click);
        animations::imgBtnEffect(star, [tile, remark] { collectMod::addCollectData(tile.x, tile.y, remark); });
    });
}

void PointMenuObject::addHighlight() {
    highlight_ = display::newPolygon(this, {}, {{0, -95}, {185, 0}, {0, 95}, {-185, 0}}, Color::white(0.5));
    // Added after the backdrop, it would otherwise cover the parts that are already there.
    highlight_->toBack();
}

void PointMenuObject::close() {
    // The exchange sets the flag and tells whether it was set before, so a second call during the
    // animation does not start it anew.
    if (isRemoved() || std::exchange(isClosing_, true)) return;
    tween::cancel(backdrop_);
    // The end of this movement removes the whole menu. Its 101 ms just outlast the 100 ms of the
    // buttons, which are therefore back at the point by then.
    tween::to(backdrop_,
              {.time = 101ms, .y = shrinksInPlace ? backdrop_->y : 0, .scale = foldedScale, .onComplete = [this] {
                   removeSelf();
               }});
    moveIntoPoint(titleBox_, 200ms);
    for (const auto& button : buttons_) moveIntoPoint(button, 100ms);
    tween::to(highlight_, {.time = 200ms, .alpha = 0});
}

PointMenu newPointMenu(double drop) {
    return display::make<PointMenuObject>({}, drop);
}

std::string coordinateText(MapTile tile) {
    return fmt::format("X:{} Y:{}", tile.x, tile.y);
}

void addTitleLine(const Group& titleBox, const std::string& text, Point center) {
    uiMod::strokeText({.parent = titleBox, .x = center.x, .y = center.y, .str = text, .color1 = 13, .color2 = 12});
}

void addPlainTitleLine(const Group& titleBox, const std::string& text, Point center) {
    uiMod::plainText({.parent = titleBox, .x = center.x, .y = center.y, .str = text, .size = 20, .color = 13});
}

}  // namespace positionInfoDialog
