/*
 * Draws the VIP level mark, and the role's standing with its optional clock and points bar.
 * `Standing::build` creates just the parts that the layout places and ends in `refresh`, which
 * tests those handles to decide what to update. `refresh` redraws the mark before it starts the
 * timer, because `updateTime` may recolour that mark.
 */
#include "game/shop/screens/vipParts.h"

#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/dialogParts.h"
#include "game/rules/numberText.h"
#include "game/shop/model/vipMod.h"
#include "ui/media/imageMod.h"

namespace vipParts {

using runtime::data::Role;

Group addLevelMark(const Group& parent, Point center, int level) {
    const Group mark = display::newGroup(parent, center);
    const auto picture = imageMod::create(mark, "other", 2, "vip_big");
    // A negative level is drawn as 0.
    const auto digits =
        uiMod::numberUsingImage({.parent = mark, .value = std::max(level, 0), .set = "lv_up", .step = 24});
    dialogParts::lineUp({picture, digits}, {}, 0.5, 2);
    return mark;
}

void Standing::build(const Layout& layout) {
    markPlace_ = layout.mark;
    if (layout.clock) {
        const Group line = display::newGroup(this, *layout.clock);
        imageMod::create(line, "other", 2, "shop_clock", {-50, 0});
        time_ = uiMod::strokeText(
            {.parent = line, .x = -28, .size = 24, .color1 = 1, .color2 = 12, .anchor = Anchor::left});
    }
    if (layout.bar) {
        const Group line = display::newGroup(this, *layout.bar);
        bar_ = gameUiMod::createCutProgressBar({.parent = line, .barName = "bar_orange", .anchor = Anchor::center});
        points_ = uiMod::strokeText({.parent = line, .size = 18});
        uiMod::strokeText(
            {.parent = line, .y = 34, .str = "连续登陆可获得更多VIP点数", .size = 20, .color1 = 1, .color2 = 12});
    }
    refresh();
}

void Standing::refresh() {
    updateImgVipLv();
    if (bar_) updateProgressBar();
    if (time_) createTimer();
}

void Standing::updateImgVipLv() {
    // The mark is rebuilt rather than edited, which also drops any fill colour that `updateTime`
    // gave the old one.
    display::remove(mark_);
    mark_ = addLevelMark(this, markPlace_, Role.VipLv);
}

void Standing::updateProgressBar() {
    // Looks up the row of the next level, or of the highest once that is reached.
    const auto next = vipMod::getVipCfg(std::min(Role.VipLv, vipMod::maxLevel - 1) + 1);
    const std::int64_t need = next ? next->NeedPoint : 0;
    // A missing row leaves `need` at 0, which counts as the top for any points from 0 up and so
    // keeps the division below from dividing by zero.
    const bool isAtTop = Role.VipExp >= need || Role.VipLv >= vipMod::maxLevel;
    points_->setText(isAtTop ? "已满级" : fmt::format("{}/{}", Role.VipExp, need));
    bar_->setBarScale(isAtTop ? 1 : static_cast<double>(Role.VipExp) / static_cast<double>(need));
}

void Standing::createTimer() {
    // Without this, each refresh would leave another countdown running.
    timer::cancel(countdown_);
    // The first update runs at once, so the label is not blank for a second; the timer starts only
    // if the activation still runs.
    if (updateTime()) countdown_ = timer::repeatWhile(this, 1s, [this] { return updateTime(); });
}

bool Standing::updateTime() {
    if (vipMod::checkVipIsActivate()) {
        time_->setText(logicMod::transSecond(serverClock::secondsUntil(Role.VipEndTime), /*full=*/false));
        return true;
    }
    time_->setText("(未激活)");
    uiMod::setFillColor(mark_);
    return false;
}

}  // namespace vipParts
