/*
 * Shows the privileges of one VIP level at a time and swaps the page when a swipe ends. `build`
 * must run first, because it creates `view_`, which `updateScrollView` empties and refills.
 * `fillPage` lays out the level's own privileges and then those new at the next level, and the
 * height it returns becomes the scroll height. `level_` holds the level on show; `endSwipe` steps
 * from it, and `updateScrollView` compares against it to choose the slide's direction.
 */
#include "game/shop/screens/vipPager.h"

#include <algorithm>
#include <cctype>

#include "core/common/text.h"
#include "game/common/dialogParts.h"
#include "game/common/headMod.h"
#include "game/shop/model/vipMod.h"
#include "game/shop/screens/vipParts.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/ninePatch.h"

namespace vipDialog {
namespace {

// Sideways travel that a finished swipe needs, in either direction, before the level changes.
constexpr double swipeLength = 150;
constexpr Size cellPitch{274, 108};

std::string lowered(std::string text) {
    // The cast to unsigned char matters: `std::tolower` is undefined for negative values, which a
    // plain char can hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void addPrivilege(const Group& cell, const std::string& key, const std::string& description, bool isNew) {
    constexpr double textX = -30;
    auto pieces = common::split(description, ";");
    // Guarantees that both pieces exist below: a description without ";" leaves the second line
    // empty, and a third part is dropped.
    pieces.resize(2);
    uiMod::createRegularNinePatchImage({.parent = cell, .width = cellPitch.width - 6, .height = cellPitch.height - 6});
    headMod::newNamedIcon(
        {.parent = cell, .x = -80, .icontype = "vip", .itemKey = lowered(key), .width = 86, .height = 86});
    uiMod::plainText({.parent = cell,
                      .x = textX,
                      .y = -18,
                      .str = pieces[0],
                      .size = 21,
                      .color = dialogParts::bodyColor,
                      .anchor = Anchor::left,
                      .width = 150});
    uiMod::strokeText({.parent = cell,
                       .x = textX,
                       .y = 20,
                       .str = pieces[1],
                       .size = 24,
                       .color1 = uiMod::palette::green,
                       .color2 = uiMod::palette::outline,
                       .anchor = Anchor::left});
    if (isNew) imageMod::create(cell, "other", 1, "vip_new", {-114, -34});
}

/// Those of the keys that the level grants, two to a line from `top` down. Returns where they end.
double addPrivileges(const Group& page, double top, const std::vector<std::string>& keys, int level, bool isNew) {
    // The first centre lies half a cell left of the middle and half a cell below `top`, so the two
    // columns sit evenly about HALF_W.
    const uiMod::Grid cells{{HALF_W - cellPitch.width / 2, top + cellPitch.height / 2}, cellPitch, 2};
    int count = 0;
    for (const auto& key : keys) {
        const auto text = vipMod::getVipPrivilegeDesc(key, level);
        // Skipped before `count` moves on, so a hidden privilege leaves no gap in the grid.
        if (!text.isShown()) continue;
        addPrivilege(display::newGroup(page, cells.at(count)), key, text.description, isNew);
        ++count;
    }
    // The integer division rounds up to whole lines: 3 cells take 2 lines, or 216, and no cells
    // give back `top` itself.
    return top + (count + 1) / 2 * cellPitch.height;
}

std::vector<std::string> privilegeKeys(int level) {
    std::vector<std::string> keys;
    if (const auto row = vipMod::getVipCfg(level)) {
        for (const auto& [key, amount] : row->privileges) keys.push_back(key);
    }
    return keys;
}

/// Returns the page's height.
double fillPage(const Group& page, int level) {
    constexpr Point header{HALF_W, 38};
    imageMod::create(page, "other", 1, "title_bg_2", header);
    const auto mark = vipParts::addLevelMark(page, {}, level);
    dialogParts::lineUp({mark, imageMod::create(page, "text", 3, "text_vip_privilege")}, header, 0.5, 10);

    const double end = addPrivileges(page, 76, privilegeKeys(level), level, /*isNew=*/false);
    // The highest level has no next one to preview, so its page ends here.
    if (level >= vipMod::maxLevel) return end;
    dialogParts::addCaption(page, {HALF_W, end + 32}, "下一级新增特权 !", 26, dialogParts::headingColor);
    dialogParts::addDivider(page, {HALF_W, end + 58});
    // Passes `level + 1` so that the texts describe the next level's grants, not the current ones.
    return addPrivileges(page, end + 70, vipMod::getNextVipLvRightName(level, level + 1), level + 1, /*isNew=*/true);
}

}  // namespace

void Pager::build(double top) {
    constexpr double margin = 14;
    const double height = SCREEN_H - top - margin;
    const double middle = top + height / 2;
    uiMod::createRegularNinePatchImage(
        {.parent = this, .x = HALF_W, .y = middle, .imgPath = uiMod::contentBox2Path, .width = 612, .height = height});
    view_ = widget::newScrollView({.parent = this,
                                   .x = HALF_W,
                                   .y = middle,
                                   .height = height - 2 * margin,
                                   .horizontalScrollDisabled = true,
                                   .listener = [this](const widget::ScrollEvent& event) {
                                       if (event.phase == TouchPhase::ended) endSwipe(event.travel.x);
                                   }});
    dialogParts::addSideArrows(this, middle, 292);
}

void Pager::updateScrollView(int level, Millis slideTime) {
    // Callers may pass any level: 0, for a role without VIP, shows the page of level 1.
    level = std::clamp(level, 1, vipMod::maxLevel);
    view_->content()->removeChildren();
    const Group page = display::newGroup(view_->content());
    view_->setScrollHeight(fillPage(page, level));
    // Redrawing the level already on show keeps the scroll position and does not slide.
    if (level != level_) view_->scrollTo(widget::Edge::top, 0ms);
    if (level != level_ && slideTime > 0ms) {
        // A higher level comes in from the right, a lower one from the left. As `level_` starts at
        // 0, the first page comes from the right too.
        tween::from(page, {.time = slideTime, .x = level > level_ ? SCREEN_W : -SCREEN_W});
    }
    // Set last, since the comparisons above need the level shown before.
    level_ = level;
}

void Pager::endSwipe(double travel) {
    // A swipe to the right goes back a level. The travel cannot meet both conditions, so one swipe
    // moves one level at most, and the bounds spare a rebuild at either end.
    if (travel >= swipeLength && level_ > 1) updateScrollView(level_ - 1);
    if (travel <= -swipeLength && level_ < vipMod::maxLevel) updateScrollView(level_ + 1);
}

}  // namespace vipDialog
