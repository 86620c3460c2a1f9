/*
 * Stacks background, level frame, cart and overlay into one group, in that order from back to
 * front.
 */
#include "game/inn/screens/cartIcon.h"

#include <fmt/format.h>

namespace expressMod {
namespace {

constexpr int goldenLevel = 5;

}  // namespace

Group createDartCarIcon(const Group& parent, CartLevel level, double width, double height) {
    const auto icon = display::newGroup(parent);
    const auto add = [&](std::string_view name) {
        return display::newImage(icon, fmt::format("assets/unpack/icon/{}", name));
    };
    const auto background = add("frame/box_bg.png");
    add(fmt::format("frame/icon_frame{}.jpg", level.value));
    add("icon_express_carriage.png");
    const auto overlay = add(level >= goldenLevel ? "frame/top_bg_5.png" : "frame/top_bg_1.png");
    // The group's size is set by the overlay, so the request is scaled up: with a background 100
    // wide, an overlay 120 wide and `width` 130, the group becomes 156 wide and the background
    // 130.
    icon->setSize({width * overlay->width() / background->width(), height * overlay->height() / background->height()});
    return icon;
}

}  // namespace expressMod
