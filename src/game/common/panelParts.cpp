/*
 * Builds the pieces that building panels share, placed by common constants so that panels line up,
 * and sends the request that starts a construction. A need row holds both of its outcomes from the
 * start, and `setMet` switches between them, so a panel can update a condition without building
 * the row again.
 */
#include "game/common/panelParts.h"

#include <fmt/format.h>

#include "core/runtime/serverClock.h"
#include "game/city/model/buildingWorks.h"
#include "game/common/dialogParts.h"
#include "game/rules/buildingMod.h"
#include "game/rules/resourceTables.h"
#include "ui/media/imageMod.h"
#include "ui/media/sounds.h"

namespace panelParts {

using dialogParts::addLabel;

Group addHeading(const Group& parent, double y, const std::string& text, const std::string& note) {
    const auto heading = display::newGroup(parent, {0, y});
    imageMod::create(heading, "box", 1, "panel_heading", {HALF_W, 0});
    const auto label = addLabel(heading, {36, 0}, text, 24, headingColor);
    // The note starts 8 points after the measured right edge of the heading, so the label has to
    // exist first.
    if (!note.empty()) addLabel(heading, {label->boundsInParent().xMax + 8, 0}, note, 22, highlightColor);
    return heading;
}

Text addDescription(const Group& parent, const std::string& text) {
    return uiMod::strokeText({.parent = parent,
                              .x = 387,
                              .y = 240,
                              .str = text,
                              .color1 = 1,
                              .color2 = 12,
                              .anchor = Anchor::topLeft,
                              .width = 238});
}

// The background is 58 points square and the picture 48, which leaves a rim of 5 points on each
// side.
Group addBuildingIcon(const Group& parent, int type, Point center) {
    const auto icon = display::newGroup(parent, center);
    display::newImageRect(icon, "assets/unpack/icon/icon_bg.png", {58, 58});
    display::newImageRect(icon, fmt::format("assets/unpack/icon/building/icon_building_{}.png", type), {48, 48});
    return icon;
}

Text addWorkTime(const Group& parent, const std::string& time) {
    // Derived from the button so that they move together: with the button at (500, 1082) the clock
    // is at (442, 1026) and the text at (468, 1026).
    const Point clock = workButtonPlace + Point{-58, -56};
    imageMod::create(parent, "other", 1, "panel_clock", clock);
    return addLabel(parent, clock + Point{26, 0}, time, 24, 1);
}

ImageButton addWorkButton(const Group& parent, const std::string& text, std::function<void()> onRelease) {
    return myWidget::textButton({.parent = parent,
                                 .x = workButtonPlace.x,
                                 .y = workButtonPlace.y,
                                 .text = text,
                                 .isRed = true,
                                 .audioIndex = sounds::build.index,
                                 .onRelease = std::move(onRelease)});
}

// The cost sent is that of level 1 of `type`, so the type needs a row for that level. The reply's
// content is not passed on; `onStarted` is copied into the callback, because the answer comes
// after this function has returned.
void construct(int position, int type, std::function<void()> onStarted) {
    buildingMod::buildingConstruction({.Position = position,
                                       .BuildingType = type,
                                       .NowTime = serverClock::nowText(),
                                       .NeedRes = buildingMod::getTcBuildingLevel(type, 1)->Need},
                                      [onStarted](const UpgradeStartedReply&) { onStarted(); });
}

// Both marks are put in the same place and neither is chosen here, so call `setMet` once the row
// is made.
void NeedRow::build(const NeedRowOptions& options) {
    constexpr Point markPlace{448, 0};
    y = options.y;
    imageMod::create(this, "box", 1, "panel_row", {HALF_W, 0});
    const auto name = addLabel(this, {104, 0}, options.name, 22, options.color);
    // Amounts line up at x 250 as long as the name ends before it. A name that ends at 300 pushes
    // its amount to 300 instead of being overlapped.
    amount = addLabel(this, {std::max(250., name->boundsInParent().xMax), 0}, options.amount, 22, options.color);
    check_ = imageMod::create(this, "other", 1, options.metMark, markPlace);
    // The cross and the remedy button share a group, so that both disappear together when the
    // condition is met.
    lack_ = display::newGroup(this);
    imageMod::create(lack_, "other", 1, options.shortMark, markPlace);
    if (options.remedy.empty()) return;

    myWidget::textButton(
        {.parent = lack_, .x = 544, .text = options.remedy, .size = 28, .scaleNum = 2, .onRelease = options.onRemedy})
        ->setScale(0.82);
}

// Exactly one of the two is visible afterwards, and the call can be repeated whenever the
// condition changes.
void NeedRow::setMet(bool isMet) {
    check_->isVisible = isMet;
    lack_->isVisible = !isMet;
}

Shared<NeedRow> addNeedRow(const NeedRowOptions& options) {
    return display::make<NeedRow>(options.parent, options);
}

// The options are taken by value because the name is replaced with the one from the resource
// table. A resource without a row keeps the caller's name.
Shared<NeedRow> addResourceRow(int resource, NeedRowOptions options) {
    if (const auto row = getSetting::TcResourceType.find(&ResourceTypeRow::Type, resource)) options.name = row->Name;
    const auto row = addNeedRow(options);
    dialogParts::addResourceIcon(row, resource, NeedRow::iconPlace, 50);
    return row;
}

}  // namespace panelParts
