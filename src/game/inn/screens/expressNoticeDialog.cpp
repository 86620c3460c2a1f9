// The escort news of the server, newest first, paged back on demand and kept current by the push.
#include <deque>

#include "core/common/dates.h"
#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/shineEffects.h"
#include "game/common/smallWidgets.h"
#include "game/inn/model/innAction.h"
#include "game/inn/screens/escortDialogs.h"
#include "game/inn/screens/expressUi.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/toast.h"

namespace escortDialogs {
namespace {

// Shows the server's escort notices as a column of rows that grows at both ends. Older pages are
// asked for by id and appended at the bottom, pushed notices go in at the top, and layOut() then
// places the whole column again. Pulling far enough past the bottom starts a load with a spinner,
// and isLoading_ blocks another until stopLoading() ends it after a reply or a refusal. The push
// listener is registered on opening and removed once the closing slide is over.
constexpr auto listenerKey = "insideNoticePush";
constexpr double rowPitch = 200;
constexpr double firstRowY = 100;
constexpr int rowsBeforePaging = 5;
constexpr double pullToLoad = 300;
constexpr Millis slideTime = 300ms;

// A notice without an end time counts as not arrived. The exact end second already counts as
// arrived.
bool hasArrived(const EscortNotice& notice) {
    return !notice.EndTime.empty() && serverClock::now() - common::dateToSec(notice.EndTime) >= 0;
}

// Adds the robbery count and the rob button to a departure row. With a limit of 3 and two
// robberies it reads 2/3 and the button is live; at 3/3, or after arrival, it is grey.
void addRobLine(const Group& row, const EscortNotice& notice) {
    const int limit = expressMod::getCarRobLimtNum();
    const bool arrived = hasArrived(notice);
    uiMod::plainText(
        {.parent = row,
         .x = -150,
         .y = 60,
         .str = arrived ? "已达目的地" : "被劫次数" + std::to_string(notice.LootNum) + "/" + std::to_string(limit),
         .size = 20,
         .color = 14,
         .anchor = Anchor::left});
    const std::string name = shownName(notice.NickName, notice.AllanceName);
    const int level = notice.CarType;
    myWidget::textButton({.parent = row,
                          .x = 225,
                          .y = 55,
                          .text = "劫  镖",
                          .isRed = true,
                          .scaleNum = 1.6,
                          .isGray = arrived || notice.LootNum >= limit,
                          .onRelease = [notice, name, level] {
                              // Text and greyness are fixed when the row is built, so a cart can
                              // arrive while its row is on show. The arrival is therefore tested
                              // again at the press.
                              if (hasArrived(notice)) return gameUiMod::showMsgPopup("该镖车已到达目的地");
                              expressUi::showRobOtherBox(
                                  {.targetName = name, .targetId = notice.ChargerRid, .carType = level});
                          }});
}

// Builds a row without a place in the list; the caller must store it in rows_ and run layOut().
Group newRow(const Group& parent, const EscortNotice& notice) {
    const auto row = display::newGroup(parent);
    imageMod::create(row, "box", 1, "box_express_notice_bg", {20, 0});
    expressUi::addPlayerHead(row, -235, notice.MasterId, notice.NickName);
    uiMod::plainText({.parent = row,
                      .x = -160,
                      .y = -60,
                      .str = shownName(notice.NickName, notice.AllanceName),
                      .size = 24,
                      .color = 13,
                      .anchor = Anchor::left});
    uiMod::plainText({.parent = row,
                      .x = 290,
                      .y = -60,
                      .str = notice.CreateTime,
                      .size = 20,
                      .color = 14,
                      .anchor = Anchor::right});
    expressUi::createNoticeText(notice, {.parent = row, .x = -160, .y = -10});
    // Only a departure can be robbed, and the player's own cart gets no button.
    const bool isOthersDeparture = notice.NoticeType == static_cast<int>(NoticeKind::cartSetsOut) &&
                                   notice.ChargerRid != runtime::data::Role.RoleGuid;
    if (isOthersDeparture) addRobLine(row, notice);
    return row;
}

class NoticeList : public display::GroupObject {
public:
    void build() {
        uiMod::createTouchBlocker(this);
        gameUiMod::createBoardBg(
            {.parent = this, .bgImgPath = "assets/unpack/bg/scene_bg_5.jpg", .closeListener = [this] { close(); }});
        imageMod::create(this, "text", 1, "text_title_express_notice", {HALF_W, 27});
        list_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = 120,
                                       .height = 950,
                                       .horizontalScrollDisabled = true,
                                       .listener = [this](const widget::ScrollEvent& event) { scrolled(event); }});
        emptyTip_ = gameUiMod::createNullViewTips(this, 31);
        emptyTip_->isVisible = false;
        gameUiMod::createDialogLight(this, 1051);
        // Starts below the screen so that the tween can slide the whole list up.
        y = SCREEN_H;
        tween::to(this, {.time = slideTime, .y = 0});
        askPage();
        expressMod::addNewNoticePushListener(listenerKey,
                                             owned(this, [this](const EscortNotice& notice) { receive(notice); }));
    }

private:
    void askPage() {
        escortActions::NoticesRequest page;
        // Still empty for the first request, which thereby asks for the newest page.
        page.Id = oldestId_;
        // The second callback takes a refusal. Without it isLoading_ would stay set and no further
        // page could be pulled.
        innAction::askNotices(page, owned(this, [this](const escortActions::NoticesReply& reply) { received(reply); }),
                              owned(this, [this] { stopLoading(); }));
    }

    void received(const escortActions::NoticesReply& reply) {
        // Pushed notices do not alter oldestId_, since they join at the other end of the list.
        if (reply.LastNoticeId) oldestId_ = reply.LastNoticeId;
        for (const auto& notice : reply.DataList) rows_.push_back(newRow(list_->content(), notice));
        layOut();
        emptyTip_->isVisible = rows_.empty();
        // The first page leaves here, so the list opens at its top. A page the player pulled for
        // goes on to scroll down to the older rows, or to say that there are none.
        if (!isLoading_) return;
        if (reply.DataList.empty()) gameUiMod::showMsgPopup("没有更早的记录了");
        list_->scrollTo(widget::Edge::bottom, 1000ms);
        stopLoading();
    }

    void receive(const EscortNotice& notice) {
        // Goes to the front because it is newer than the rows present. A deque takes rows at both
        // ends without shifting the rest.
        rows_.push_front(newRow(list_->content(), notice));
        layOut();
        emptyTip_->isVisible = false;
    }

    // Recomputes each position from the order in rows_: 100, 300, 500 and so on. A row added at
    // the front thus moves the others down by one pitch.
    void layOut() {
        double rowY = firstRowY;
        for (const auto& row : rows_) {
            row->setPosition(HALF_W, rowY);
            rowY += rowPitch;
        }
    }

    void scrolled(const widget::ScrollEvent& event) {
        if (event.phase) {
            if (*event.phase == TouchPhase::began) pulledUp_ = 0;
            // Travel upwards is negative, so the sign is turned to make an upward pull positive.
            // The value outlasts the touch, because the event that reports the limit may carry no
            // phase.
            pulledUp_ = -event.travel.y;
        }
        const bool reachedEnd = event.limitReached == widget::Edge::bottom;
        // A load needs the bottom reached, no load running, at least five rows and a pull of more
        // than 300; exactly 300 is not enough.
        if (!reachedEnd || isLoading_ || rows_.size() < rowsBeforePaging || pulledUp_ <= pullToLoad) return;
        loadOlder();
    }

    void loadOlder() {
        // Set before the request, as received() uses it to tell a pulled page from the first one.
        isLoading_ = true;
        // Half a pitch below the last row: with five rows that row is at 900 and the spinner at
        // 1000. The list then scrolls to 900 - 1000 = -100 to bring it into view.
        const double spinnerY = 200 + (static_cast<double>(rows_.size()) - 1) * rowPitch;
        spinner_ = display::newImage(list_->content(), "assets/unpack/sprites/common/loading.png", {HALF_W, spinnerY});
        spinner_->setScale(0.5);
        timer::every(spinner_, 100ms, [spinner = spinner_] { spinner->rotation += 50; });
        list_->scrollToPosition({.y = 900 - spinnerY, .time = 500ms});
        askPage();
    }

    /// Also after a refused page, so that the next pull asks again.
    void stopLoading() {
        // There is no spinner when the first page is refused, hence the test.
        if (spinner_) spinner_->removeSelf();
        spinner_ = nullptr;
        isLoading_ = false;
    }

    void close() {
        tween::to(this, {.time = slideTime, .y = SCREEN_H, .onComplete = [this] {
                             // The listener goes before the object does, so that no push is
                             // delivered to a removed list. Until the slide ends, pushes still add
                             // rows.
                             expressMod::removeItemPushListener(listenerKey);
                             removeSelf();
                         }});
    }

    widget::ScrollView list_;
    Group emptyTip_;
    std::deque<Group> rows_;
    std::optional<WireId> oldestId_;
    Image spinner_;
    bool isLoading_ = false;
    double pulledUp_ = 0;
};

}  // namespace

void openNotices() {
    display::make<NoticeList>(globalGroup());
}

}  // namespace escortDialogs
