/*
 * Keeps an arrow on the screen's edge that points to a target on the map and tells its distance.
 * Target and tap action come from the options, with the player's own city as the default for both.
 * The map's owner calls `resetAngle` after each move, which recomputes text, visibility, rotation
 * and place together.
 */
#include "game/common/map/homeArrow.h"

#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "game/common/map/mapPopup.h"
#include "game/common/map/marchGeometry.h"
#include "game/world/model/worldMapLogicMod.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"

namespace mapUiMod {
namespace {

using runtime::data::Role;

constexpr double topMargin = 110;
/// Just above the coordinate box.
constexpr double bottomMargin = SCREEN_H - 226;

std::optional<Point> findOwnCity() {
    return Point(Role.X, Role.Y);
}

void goToOwnCity() {
    closeInfoGroup();
    worldMapLogicMod::gotoPosition(Role.X, Role.Y, true);
}

}  // namespace

void SelfArrowObject::build(const SelfArrowOptions& options) {
    options_ = options;
    // The copy lets go of the parent, since the arrow is itself a child of that group.
    options_.parent = {};
    if (!options_.findTarget) options_.findTarget = findOwnCity;
    if (!options_.listener) options_.listener = goToOwnCity;

    uiMod::anchored(imageMod::create(this, "other", 1, "guide_arrow"), Anchor::right);
    distance_ = uiMod::plainText({.parent = this, .x = -30, .size = 26});
    onTouch([] {});
    // The listener runs from a timer and so not inside the tap's own handling.
    onTap([this] { timer::after(this, 1ms, options_.listener); });
    resetAngle(options.viewPos);
}

void SelfArrowObject::resetAngle(Point viewPos) {
    if (isRemoved()) return;
    const auto target = options_.findTarget();
    // Rounded up: 250 units at a scale of 100 read as 3. Without a target the view position stands
    // in, which gives 0.
    distance_->setText(
        fmt::format("{}里", std::ceil((target.value_or(viewPos) - viewPos).length() / options_.scaleNum)));

    const Point direction = target ? options_.calPosFunc(*target) - SCREEN_CENTER : Point{};
    // A missing target leaves the direction at zero, which counts as in view and hides the arrow.
    isVisible = std::abs(direction.x) >= HALF_W || std::abs(direction.y) >= HALF_H;
    rotation = marchGeometry::lineAngle({}, direction);
    setPosition(placeOnScreenEdge(direction));

    // Pointing left, the text is turned over so that it still reads upright.
    const bool pointsLeft = direction.x < 0;
    distance_->rotation = pointsLeft ? 180 : 0;
    distance_->anchorX = pointsLeft ? 0 : 1;
}

Shared<SelfArrowObject> createSelfArrow(const SelfArrowOptions& options) {
    return display::make<SelfArrowObject>(options.parent, options);
}

Point placeOnScreenEdge(Point direction) {
    // A vertical direction never meets a side, and would divide by zero below.
    if (direction.x == 0) return {HALF_W, direction.y > 0 ? bottomMargin : topMargin};
    const Point atSide = SCREEN_CENTER + direction * (HALF_W / std::abs(direction.x));
    const double withinMargins = std::clamp(atSide.y, topMargin, bottomMargin);
    if (withinMargins == atSide.y) return atSide;
    // The line is cut at the margin instead. For direction (100, -400) and a margin 300 above the
    // centre, x is HALF_W + 75.
    return {HALF_W + direction.x / direction.y * (withinMargins - HALF_H), withinMargins};
}

}  // namespace mapUiMod
