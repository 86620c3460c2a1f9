/*
 * Builds the shared pieces of the task screens: a detail button, a captioned progress bar, a row
 * of awards and the detail popup. The functions keep no state and draw into the group that the
 * caller passes, in that group's coordinates. addAwardItems has two layouts, one straight in the
 * parent and one inside a scrolling strip, and a single loop fills both.
 */
#include "game/tasks/screens/taskParts.h"

#include <fmt/format.h>

#include "game/common/dialogParts.h"
#include "game/common/goodsIcon.h"
#include "game/shop/model/goodsMod.h"
#include "platform/scrollView.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"

namespace taskParts {
namespace {

constexpr double nameWrap = 115;
// Goes to the award cell as wrapsBeyond, together with nameWrap as the width to wrap at.
constexpr int longName = 9;
constexpr double popupHeight = 500;
constexpr double popupTitleGap = 20;

}  // namespace

Object addDetailButton(const Group& parent, Point center, std::function<void()> onTap) {
    return myWidget::createButton({.parent = parent,
                                   .x = center.x,
                                   .y = center.y,
                                   .defaultFile = "btn_info",
                                   .overFile = "btn_info_over",
                                   .onRelease = std::move(onTap)});
}

ProgressBar addProgressBar(const Group& parent, Point left, std::int64_t current, std::int64_t target, BarText text,
                           int barType) {
    const auto bar = gameUiMod::createCutProgressBar(
        {.parent = parent, .x = left.x, .y = left.y, .barType = barType, .barName = "bar_green"});
    // Under doneOrCount, the division is reached only while current is below target: 3 of 10 gives
    // "3 / 10" and a scale of 0.3, while 0 of 0 already counts as done.
    const bool isDone = current >= target;
    std::string caption;
    if (text == BarText::doneOrCount) {
        caption = isDone ? "已完成" : fmt::format("{} / {}", current, target);
        bar->setBarScale(isDone ? 1.0 : static_cast<double>(current) / static_cast<double>(target));
    } else {
        // The cap applies to the number shown, so 12 of 10 reads "10/10".
        caption = fmt::format("{}/{}", std::min(current, target), target);
        // A current of 0 or less skips the division, so 0 of 0 gives an empty bar.
        bar->setBarScale(current <= 0 ? 0.0 : static_cast<double>(current) / static_cast<double>(target));
    }
    // The bar starts at left.x, so half its width is added to centre the caption on it.
    uiMod::strokeText({.parent = parent, .x = left.x + bar->width() / 2, .y = left.y, .str = caption, .size = 18});
    return bar;
}

void addAwardItems(const Group& parent, double y, const std::vector<AwardTriple>& awards, double pitch,
                   std::optional<double> stripWidth) {
    constexpr double left = HALF_W - 250;
    constexpr double iconY = 120;
    // The strip begins 60 above the icon centres and names begin 62 below them, which leaves 78 of
    // the 200 for the name.
    constexpr double stripHeight = 200;
    // The detail popup is only 500 high: its strip stands closer under the heading, so that a name wrapped onto a
    // second line stays inside the frame.
    constexpr double stripIconY = 104;
    dialogParts::addDivider(parent, {HALF_W, y});
    dialogParts::addLabel(parent, {left, y + 30}, "● 奖励", 24, dialogParts::headingColor);

    // Without a strip the cells go straight into the parent. With one, both the group and the
    // first centre are replaced, because the strip's content has its own origin.
    Group items = parent;
    Point first{left + 55, y + iconY};
    if (stripWidth) {
        const auto strip = widget::newScrollView({.parent = parent,
                                                  .left = HALF_W - *stripWidth / 2,
                                                  .top = y + stripIconY - 60,
                                                  .width = *stripWidth,
                                                  .height = stripHeight,
                                                  .scrollWidth = static_cast<double>(awards.size()) * pitch,
                                                  .verticalScrollDisabled = true});
        items = strip->content();
        // Half a pitch centres the first cell in its column. The 60 cancels the 60 taken off the
        // strip's top, so the icon centres lie at y + stripIconY.
        first = {pitch / 2, 60};
    }
    for (std::size_t index = 0; index < awards.size(); ++index) {
        const auto& award = awards[index];
        const Point center{first.x + static_cast<double>(index) * pitch, first.y};
        goodsMod::addAwardCell({.parent = items,
                                .x = center.x,
                                .y = center.y,
                                .goods = {.Type = award.Type, .Id = award.Id, .Count = award.Count},
                                .nameAt = {0, 62},
                                .nameColor = dialogParts::bodyColor,
                                .nameAnchor = Anchor::top,
                                .nameAlign = Align::center,
                                .wrapWidth = nameWrap,
                                .wrapsBeyond = longName});
    }
}

void showDetail(const Group& parent, const std::string& title, const Group& content) {
    // The height is fixed, so content has to fit within popupHeight; addAwardItems chooses its
    // strip offset with that in mind.
    gameUiMod::showBubblePopup(
        {.parent = parent, .height = popupHeight, .title = title, .titlePadding = popupTitleGap, .showG = content});
}

}  // namespace taskParts
