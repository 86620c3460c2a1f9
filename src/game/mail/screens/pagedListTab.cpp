/*
 * Keeps the geometry and counters of a paged list, while a subclass supplies the rows and loads
 * the pages. buildList has to run first, because it creates the objects the other methods write to
 * and stores the look they measure by. After that the subclass sets out its rows and places or
 * hides the strip, and either step refits the scroll height.
 */
#include "game/mail/screens/pagedListTab.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/globals.h"
#include "game/common/smallWidgets.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"

namespace mailDialog {
namespace {

constexpr double listTop = 200;
constexpr double listHeight = 770;
constexpr double firstRowY = 70;
constexpr double showMoreHeight = 60;

}  // namespace

void PagedListTab::buildList(const Look& look) {
    look_ = look;
    scrollView = myWidget::customScrollView(
        {.parent = this, .left = 0, .top = listTop, .height = listHeight, .horizontalScrollDisabled = true});
    showMore_ = display::newGroup(scrollView->content(), {HALF_W, firstRowY});
    uiMod::createRegularNinePatchImage({.parent = showMore_,
                                        .imgPath = "assets/unpack/box/box_narrow_list.png",
                                        .width = 560,
                                        .height = showMoreHeight,
                                        .cornerWidth = 12,
                                        .cornerHeight = 12});
    imageMod::create(showMore_, "other", 1, "report_show_more");
    // It sounds as it acts, so that a finger that only scrolls the list from it stays silent.
    gameUiMod2::btnClick({.target = showMore_,
                          .finishListener =
                              [this] {
                                  musicMod::play(sounds::commonClick);
                                  loadMore();
                              },
                          .musicType = 0});
    // The strip stays hidden until placeShowMore learns that there is another page.
    showMore_->isVisible = false;

    // The tip hangs on the tab and not on the scroll content, so fitList never measures it. It is
    // centred on the list's area, at y = 200 + 770 / 2 = 585.
    emptyTip_ = gameUiMod::createNullViewTips(this, look.emptyTipNumber, {HALF_W, listTop + listHeight / 2});
    emptyTip_->isVisible = false;
    unreadTxt_ = uiMod::plainText(
        {.parent = this, .x = 40, .y = 1000, .str = "0条未读", .size = 24, .color = 1, .anchor = Anchor::left});
    totalTxt_ = uiMod::plainText(
        {.parent = this, .x = 40, .y = 1040, .str = "0条信息", .size = 24, .color = 1, .anchor = Anchor::left});
}

// Gives a row's centre, counting from 0: with a pitch of 150 the rows stand at y = 70, 220 and
// 370.
Point PagedListTab::rowPlace(std::size_t index) const {
    return {HALF_W, firstRowY + look_.rowPitch * static_cast<double>(index)};
}

// Rows must be in place before this call, as fitList reads their bounds. With three rows at the
// default look the strip's centre is at 370 + 115 = 485 and the list ends at 515.
void PagedListTab::placeShowMore(std::size_t rowCount, bool hasMore) {
    // The index is unsigned, so rowCount - 1 would wrap round for an empty list; the strip then
    // takes the first row's place.
    const double y = rowCount == 0 ? firstRowY : rowPlace(rowCount - 1).y + look_.showMoreBelow;
    showMore_->setPosition(HALF_W, y);
    showMore_->isVisible = hasMore;
    fitList();
}

void PagedListTab::hideShowMore() {
    showMore_->isVisible = false;
    fitList();
}

void PagedListTab::fitList() {
    // The list ends at the foot of the strip while it shows, and else at the foot of the last row.
    double end = showMore_->isVisible ? showMore_->y + showMoreHeight / 2 : 0;
    for (const auto& row : scrollView->content()->children()) {
        // The strip is passed over here because it remains a child while hidden, and would
        // otherwise leave blank space under the last row.
        if (row != showMore_) end = std::max(end, row->boundsInParent().yMax);
    }
    scrollView->setScrollHeight(end);
}

void PagedListTab::setCounters(int unread, int total) {
    unreadTxt_->setText(fmt::format("{}条未读", unread));
    totalTxt_->setText(fmt::format("{}条信息", total));
    setBadge(unread);
    // The tip depends on the total and not on the unread count, so a list of read items doesn't
    // show it.
    emptyTip_->isVisible = total == 0;
}

void PagedListTab::setBadge(int unread) {
    // Without a panel there is no badge to set, and the call does nothing.
    if (const auto tabs = panel()) tabs->setRoundNum(look_.tab, unread);
}

void PagedListTab::setCountersVisible(bool visible) {
    unreadTxt_->isVisible = totalTxt_->isVisible = visible;
}

}  // namespace mailDialog
