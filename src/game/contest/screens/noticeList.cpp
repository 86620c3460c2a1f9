/*
 * Shows the contest's notices as a dialog that slides up from below the screen and fills itself
 * page by page. The dialog draws the rows and sends the requests, while a PageLoader decides when
 * a page is due and where its rows go. The two are joined by the callbacks handed over in build:
 * the loader asks through ask, gets a page back, calls addRow for each notice and then reports the
 * total. The loader works on the scroll view, so it is made after the view and dropped before the
 * group is released.
 */
#include "core/globals.h"
#include "game/common/shineEffects.h"
#include "game/common/smallWidgets.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/model/pvpRequests.h"
#include "game/contest/screens/contestPanels.h"
#include "game/contest/screens/manorItem.h"
#include "game/contest/screens/noticeText.h"
#include "game/contest/screens/pageLoader.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"

namespace {

constexpr double listTop = 120;
constexpr double listHeight = 950;
// Row centres follow from these two: 80, 250, 420 and so on down the list's content.
constexpr double firstRow = 80;
constexpr double rowPitch = 170;

class NoticeListObject : public display::GroupObject {
public:
    void build() {
        uiMod::createMaskLayer({.parent = this, .alpha = 0.01});
        gameUiMod::createBoardBg(
            {.parent = this, .bgImgPath = "assets/unpack/bg/scene_bg_5.jpg", .closeListener = [this] { close(); }});
        imageMod::create(this, "text", 3, "text_hegemony_notice", {HALF_W, 56});
        list_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = listTop,
                                       .width = SCREEN_W,
                                       .height = listHeight,
                                       .horizontalScrollDisabled = true});
        empty_ = gameUiMod::createNullViewTips(this, 33);
        gameUiMod::createDialogLight(this, SCREEN_H - 60);
        // The loader's callbacks use list_ and empty_, so both have to exist by now.
        loader_ = std::make_unique<contestPages::PageLoader<ContestNotices>>(
            contestPages::PageLoader<ContestNotices>::Options{
                .list = list_,
                .rowPitch = rowPitch,
                .firstRow = firstRow,
                .askPage = [this](const std::optional<WireId>& lastId,
                                  std::function<void(const ContestNotices&)> onPage,
                                  std::function<void()> onFail) { ask(lastId, std::move(onPage), std::move(onFail)); },
                .addRow = [this](const ContestNotice& notice, double rowY) { addRow(notice, rowY); },
                .onCount = [this](std::size_t rows) { empty_->isVisible = rows == 0; }});
        y = SCREEN_H;
        tween::to(Group(this), {.time = 300ms, .y = 0});
        // Without a running activity no page is asked, so onCount does not run and the empty hint
        // stays as it was created.
        if (pvpMod::getActivityId()) loader_->loadFirst();
    }

private:
    void release() override {
        // Destroying the loader cancels its spinner timer, which has to happen while the list
        // still stands.
        loader_.reset();
        GroupObject::release();
    }

    void ask(const std::optional<WireId>& lastId, std::function<void(const ContestNotices&)> onPage,
             std::function<void()> onFail) {
        // Both callbacks lead into the loader through bare pointers, so they are bound to this
        // dialog, which owns the loader.
        pvpMod::getMessage(owned(this, std::move(onPage)), {.MessageId = lastId},
                           {.onRefusal = owned(this, [onFail](const Reply& refusal) {
                                netProtocol::showRefusal(refusal);
                                onFail();
                            })});
    }

    void addRow(const ContestNotice& notice, double rowY) {
        const auto row = display::newGroup(list_->content(), {HALF_W, rowY});
        imageMod::create(row, "box", 3, "box_list");
        pvpUi::createIcon(row, notice.EventType, {-230, 0});
        // An event type without text draws nothing here; the row keeps its box, badge and time and
        // still takes up its place.
        pvpUi::createHegemonyNoticeText(row, notice, pvpUi::NoticeStyle::list, {-170, -30});
        uiMod::plainText({.parent = row,
                          .x = 270,
                          .y = 50,
                          .str = notice.CreateTime,
                          .size = 20,
                          .color = 15,
                          .anchor = Anchor::right});
    }

    void close() {
        // The closure keeps a handle to the dialog, so the group is still there to be removed when
        // the slide ends.
        tween::to(Group(this),
                  {.time = 300ms, .y = SCREEN_H, .onComplete = [self = Group(this)] { display::remove(self); }});
    }

    widget::ScrollView list_;
    Group empty_;
    std::unique_ptr<contestPages::PageLoader<ContestNotices>> loader_;
};

}  // namespace

namespace pvpNoticeDialog {

Group create(const ContestMap&) {
    return display::make<NoticeListObject>(globalGroup());
}

}  // namespace pvpNoticeDialog
