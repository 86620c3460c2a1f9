/*
 * Shows one chat channel as a scrolling list with an input bar, fed by a first page, a repeating
 * poll, the replies to sent messages and older pages pulled in at the top. Messages go into store_
 * first; items_ then holds the position and height of each row and day header, with rows pointing
 * into the store by index. Rows far outside the window lose their drawing but keep their
 * measurements. Replies compare the opening count they captured with the current one, so those
 * from before a closing are dropped.
 */
#include "game/mail/screens/chatChannelView.h"

#include <fmt/format.h>

#include <map>

#include "base/fault.h"
#include "core/common/dates.h"
#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/alliance/model/allianceMod.h"
#include "game/common/chatContent.h"
#include "game/common/smallWidgets.h"
#include "game/mail/model/chatMod.h"
#include "game/mail/model/drinkMod.h"
#include "game/mail/screens/chatParty.h"
#include "game/mail/screens/chatRows.h"
#include "game/rules/buildingMod.h"
#include "platform/clock.h"
#include "platform/owner.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/toast.h"

namespace chatDialog {
namespace {

constexpr double listTop = 135;
constexpr double listHeight = 850;
constexpr double itemGap = 30;
constexpr double firstItemY = 10;
constexpr double roomAfterLast = 120;
// Rows are kept drawn this far above and below the window, so a scroll does not reach undrawn ones
// at once.
constexpr double drawnMargin = 400;
constexpr std::size_t olderPagesStopAt = 100;
constexpr std::size_t pullNeedsItems = 10;
constexpr double pullDistance = 250;
constexpr Millis firstPageAfter = 250ms;
constexpr Millis raiseTime = 200ms;

// The count of closings, which makes the replies of an earlier opening stale.
int enterCount = 0;

constexpr double endShortOfBottom = 75;

int dayOf(const std::string& time) {
    return static_cast<int>(common::dateToNumber(time, common::DateUnit::day));
}

/// Where the list stands to show its end: every item with the gap after it, the first one 10 below the top.
double endOffset(double contentEnd) {
    // With contentEnd 2000 this gives -1990 + 850 - 75 = -1215. The last item ends one gap
    // earlier, at 1970, and so stands 755 below the list's top.
    return -(contentEnd - firstItemY) + listHeight - endShortOfBottom;
}

}  // namespace

void closeAll() {
    // Each request captures this count when it is sent, so raising it turns away all replies still
    // on their way.
    ++enterCount;
    chatParty::cancelTransition();
}

void ChannelViewObject::build(ChatChannel channel) {
    channel_ = channel;
    openedAt_ = enterCount;
    // Without an alliance neither the list nor the input bar is built, which is why later methods
    // check list_ and inputGroup_ before using them.
    if (channel == ChatChannel::alliance && !allianceMod::getAllianceInfo()) {
        uiMod::plainText(
            {.parent = this, .x = HALF_W, .y = HALF_H - 40, .str = "加入联盟即可开启此频道", .size = 28, .color = 1});
        myWidget::textButton({.parent = this, .x = HALF_W, .y = HALF_H + 50, .text = "加   入", .onRelease = [] {
                                  allianceMod::unorganizedScene.show(
                                      {.tag = "join"}, {.effect = scenes::Effect::fromBottom, .time = 400ms});
                              }});
        return;
    }
    buildList();
    buildInputBar();
    if (channel == ChatChannel::world) {
        myWidget::createButton(
            {.parent = inputGroup_,
             .x = 580,
             .y = SCREEN_H - 200,
             .defaultFile = "btn_invite_drink",
             .onRelease = [this] {
                 if (buildingMod::getMainBuildingLevel() < drinkMod::hallLevelToDrink) {
                     return gameUiMod::showMsgPopup("正殿5级后方可请酒");
                 }
                 // The text field is hidden while the wine picker is open and comes back through
                 // its showField callback. The last id is read from the store when the picker asks
                 // for it, so messages polled in the meantime count.
                 showField(false);
                 chatParty::openWinePicker(
                     {.lastMsg = [self = Shared<ChannelViewObject>(this)] { return self->store_.lastId(); },
                      .showField = owned(this, [this] { showField(true); }),
                      .takeMessages =
                          owned(this, [this](const ChatMessages& page) { takeNewer(store_.append(page), true); })});
             }});
    }
    if (channel == ChatChannel::expedition) {
        // Both the notice and the input bar start hidden, because the first reply's Closing flag
        // decides which of them to show.
        nullGroup_ = gameUiMod::createNullViewTips(this, 35, {HALF_W, listTop + listHeight / 2});
        nullGroup_->isVisible = false;
        inputGroup_->isVisible = false;
    }
}

void ChannelViewObject::buildList() {
    list_ = widget::newScrollView({.parent = this,
                                   .left = 0,
                                   .top = listTop,
                                   .width = SCREEN_W,
                                   .height = listHeight,
                                   .bottomPadding = roomAfterLast,
                                   .horizontalScrollDisabled = true,
                                   .listener = [this](const widget::ScrollEvent& e) { onScroll(e); }});
    prompt_ = uiMod::plainText({.parent = this,
                                .x = HALF_W,
                                .y = listTop + listHeight / 2,
                                .str = "该频道暂无聊天信息",
                                .size = 26,
                                .color = 1});
    prompt_->isVisible = false;
    // Checked on each frame, so scrolls started by code also get their rows drawn, not just those
    // reported through onScroll.
    timer::everyFrame(this, [this](Millis) { refreshVisible(); });
}

void ChannelViewObject::afterShowTab() {
    // Otherwise only a finished older-page reply clears this flag; a reply that was dropped would
    // leave pulling blocked.
    isFetching_ = false;
    showField(true);
    if (!list_) return;
    // The first page is asked only while the store is empty. On a later showing the poll fetches
    // what is newer than the last stored message.
    if (store_.messages().empty()) timer::after(this, firstPageAfter, [this] { askFirstPage(); });
    restartPoll();
}

void ChannelViewObject::afterHideTab() {
    showField(false);
}

void ChannelViewObject::removeTab() {
    display::remove(inputGroup_);
}

void ChannelViewObject::askFirstPage() {
    chatMod::getMessage(channel_, owned(this, [this, opened = enterCount](const ChatPage& page) {
                            if (opened != enterCount) return;
                            if (channel_ == ChatChannel::expedition) showExpeditionState(page.Closing);
                            if (page.MsgList.empty()) {
                                // An empty page brings up the prompt only if nothing was stored in
                                // the meantime, as a poll or a sent message may have been quicker.
                                prompt_->isVisible = store_.messages().empty();
                                return;
                            }
                            takeNewer(store_.append(page.MsgList), true);
                        }));
}

void ChannelViewObject::restartPoll() {
    // The old timer is cancelled first, so that repeated calls leave one poll running and start
    // its period anew.
    timer::cancel(poll_);
    poll_ = timer::every(this, chatMod::pollPeriod(), [this] { poll(); });
}

void ChannelViewObject::poll() {
    chatMod::getNewestMessage(channel_, store_.lastId(), owned(this, [this, opened = enterCount](const ChatPage& page) {
                                  if (opened != enterCount) return;
                                  // A poll can open the expedition channel but does not close it;
                                  // a Closing of true is acted on by the first page alone.
                                  if (channel_ == ChatChannel::expedition && !page.Closing) showExpeditionState(false);
                                  if (page.MsgList.empty()) return;
                                  const double shownFrom = -list_->contentPosition().y;
                                  // Decided before the new messages are laid out, since afterwards
                                  // the last item would be a new one. At content position -1200
                                  // the window covers 1200 to 2050, so a last item at 1900 makes
                                  // the list follow, while a reader further up is not moved.
                                  const bool follows = !items_.empty() && items_.back().top >= shownFrom &&
                                                       items_.back().top <= shownFrom + listHeight;
                                  takeNewer(store_.append(page.MsgList), follows);
                              }));
}

void ChannelViewObject::showExpeditionState(bool isClosing) {
    if (nullGroup_) nullGroup_->isVisible = isClosing;
    // isVisible must be set before showField, which reads it and refuses to show the field of a
    // hidden bar.
    inputGroup_->isVisible = !isClosing;
    showField(!isClosing);
}

void ChannelViewObject::takeNewer(const ChatMessages& added, bool scroll) {
    if (added.empty()) return;
    prompt_->isVisible = false;
    // The messages must already be in the store, because layOut works out their indexes from its
    // size.
    layOut(contentEnd_, added, items_, bottomDay_, false);
    if (!items_.empty()) contentEnd_ = items_.back().top + items_.back().height + itemGap;
    // The list's own bottom padding is the room after the last item.
    list_->setScrollHeight(contentEnd_ - itemGap);
    // Scrolls only when the last item no longer fits: with a height of 100 its top must be at 750
    // or more. A shorter list stays at the top.
    if (scroll && !items_.empty() && items_.back().top >= listHeight - items_.back().height) {
        list_->scrollToPosition({.y = endOffset(contentEnd_), .time = 0ms});
    }
    refreshVisible();
}

void ChannelViewObject::layOut(double top, const std::vector<ChatMessage>& messages, std::vector<Item>& items,
                               int& lastDay, bool headerFirst) {
    // A top of 0 stands for a list without items, whose first item starts at firstItemY.
    double y = top == 0 ? firstItemY : top;
    // Prepended messages are the first in the store, appended ones the last: after 3 were appended
    // to make 50, their indexes start at 47.
    const std::size_t firstIndex = headerFirst ? 0 : store_.messages().size() - messages.size();
    for (std::size_t index = 0; index < messages.size(); ++index) {
        const int day = dayOf(messages[index].Time);
        // A header opens each new day. A prepended block gets one at its start in any case,
        // whatever lastDay holds.
        if (day != lastDay || (headerFirst && index == 0)) {
            Item header{.top = y, .height = chatRows::dayHeaderHeight, .day = day};
            header.drawn = drawItem(header);
            items.push_back(header);
            lastDay = day;
            y += chatRows::dayHeaderHeight + itemGap;
        }
        Item row{.top = y, .message = firstIndex + index};
        // A row's height is known only once it is drawn, so each one is drawn here, even far
        // outside the window; the refreshVisible that follows drops those not needed.
        row.drawn = drawItem(row);
        row.height = row.drawn->height();
        items.push_back(row);
        y += row.height + itemGap;
    }
}

void ChannelViewObject::insertTopList(const ChatMessages& added) {
    std::vector<Item> block;
    int day = 0;
    layOut(firstItemY, added, block, day, true);
    topDay_ = day;
    // The room the block takes, with the gap after it. If the block ends at 510, the shift is 510
    // + 30 - 10 = 530, and the old first item moves from 10 to 540, one gap below the block.
    const double shift = block.empty() ? 0 : block.back().top + block.back().height + itemGap - firstItemY;
    for (auto& item : items_) {
        item.top += shift;
        // The store has grown at its front, so old rows must point further along; otherwise a
        // redraw would show the wrong message.
        if (item.message) *item.message += added.size();
        if (item.drawn) item.drawn->y = item.top;
    }
    items_.insert(items_.begin(), block.begin(), block.end());
    contentEnd_ += shift;
    list_->setScrollHeight(contentEnd_ - itemGap);
    refreshVisible();
}

Group ChannelViewObject::drawItem(const Item& item) {
    // An item is either a day header or a message row, so message is read only when day is unset.
    if (item.day) return chatRows::dayHeader(list_->content(), *item.day, item.top);
    return chatRows::messageRow({.parent = list_->content(),
                                 .top = item.top,
                                 .message = store_.messages()[*item.message],
                                 .channel = channel_,
                                 // A report opened from a row may outlive this channel.
                                 .hideField = owned(this, [this] { showField(false); }),
                                 .showField = owned(this, [this] { showField(true); }),
                                 .poll = owned(this, [this] { poll(); })});
}

void ChannelViewObject::refreshVisible() {
    if (!list_) return;
    // The content position is negative when scrolled down: at -1000 the drawn range runs from 600
    // to 2250.
    const double windowTop = -list_->contentPosition().y - drawnMargin;
    const double windowBottom = -list_->contentPosition().y + listHeight + drawnMargin;
    for (auto& item : items_) {
        const bool near = item.top + item.height >= windowTop && item.top <= windowBottom;
        if (near && !item.drawn) item.drawn = drawItem(item);
        // Only the drawing is dropped. The item keeps its top and height, so nothing moves and it
        // can be drawn again in the same place.
        if (!near && item.drawn) {
            item.drawn->removeSelf();
            item.drawn = {};
        }
    }
}

void ChannelViewObject::onScroll(const widget::ScrollEvent& event) {
    if (event.phase == TouchPhase::began) dragStartY_ = event.point.y;
    // The length of the drag is kept after release, so it still counts when the list reports
    // reaching its top in a later event.
    if (event.phase == TouchPhase::ended) lastDragDown_ = event.point.y - dragStartY_;
    if (event.limitReached == widget::Edge::top && items_.size() >= pullNeedsItems && lastDragDown_ > pullDistance &&
        !isFetching_) {
        // Cleared so that one pull asks for one page.
        lastDragDown_ = 0;
        askOlderPage();
    }
}

void ChannelViewObject::askOlderPage() {
    // Counts stored messages, whereas the pull's own minimum counts items, day headers included.
    if (store_.messages().size() >= olderPagesStopAt) return gameUiMod::showMsgPopup("不能获取更早的消息了");
    spinner_ = chatRows::loadingMark(this, {HALF_W, listTop + 40});
    // Pushes the content down to make room for the spinner; finish brings it back to 0 if it still
    // stands below the top.
    list_->scrollToPosition({.y = 100, .time = 500ms});
    isFetching_ = true;
    const std::int64_t asked = deviceClock::now();
    chatMod::getPreMessage(channel_, store_.firstId(),
                           owned(this, [this, asked, opened = enterCount](const ChatMessages& page) {
                               if (opened != enterCount) return;
                               // The page is copied, because finish may run from a timer after the
                               // reply itself is gone.
                               const auto finish = [this, page] {
                                   display::remove(spinner_);
                                   isFetching_ = false;
                                   if (list_->contentPosition().y > 0) list_->scrollToPosition({.y = 0, .time = 500ms});
                                   if (page.empty()) return gameUiMod::showMsgPopup("没有更早的消息了");
                                   // prepend runs before insertTopList, whose layout reads the new
                                   // messages from the front of the store.
                                   insertTopList(store_.prepend(page));
                               };
                               // After a quick reply the page waits another second, so the spinner
                               // stays up that long.
                               if (deviceClock::now() - asked < 2) {
                                   timer::after(this, 1000ms, finish);
                               } else {
                                   finish();
                               }
                           }));
}

void ChannelViewObject::showField(bool shown) {
    // A bar that is itself hidden, as in a closed expedition channel, keeps its field hidden even
    // when a dialog asks for it back.
    if (inputGroup_) inputGroup_->showField(shown && inputGroup_->isVisible);
}

void ChannelViewObject::buildInputBar() {
    inputGroup_ = display::make<chatDialog::InputBarObject>(
        this, InputBarOptions{
                  .cooldownKey = fmt::format("chat{}", static_cast<int>(channel_)),
                  .send = [this](const std::string& typed) { return send(typed); },
                  .raise = [this](double offset, std::function<void()> done) { raiseBy(offset, std::move(done)); }});
}

bool ChannelViewObject::send(const std::string& typed) {
    const bool sent = chatMod::sendMessage(channel_, typed, store_.lastId(),
                                           owned(this, [this, opened = enterCount](const ChatPage& page) {
                                               if (opened != enterCount) return;
                                               // The typed text is cleared when the reply arrives,
                                               // not on sending, so it stays in the field if no
                                               // reply comes.
                                               inputGroup_->clearText();
                                               takeNewer(store_.append(page.MsgList), true);
                                           }));
    // The reply already brings the messages after lastId, so the next poll is put off by a full
    // period.
    if (sent) restartPoll();
    return sent;
}

void ChannelViewObject::raiseBy(double offset, std::function<void()> done) {
    // done runs even when there is nothing to move, so a caller waiting for it can go on.
    if (!localGroup) return done();
    tween::cancel(raising_);
    raising_ = tween::to(localGroup, {.time = raiseTime, .y = -offset, .onComplete = std::move(done)});
}

}  // namespace chatDialog
