/*
 * Shows a letter conversation as a chat over the mail list. Opening it builds the board, the
 * scrolling list and the input bar, slides the view up and then asks for the first page, which
 * names the other side. Later lines are appended at the foot and older pages put in at the head,
 * and in both cases the cached messages, the drawn rows and the end position have to change
 * together. A sent letter is drawn from the server's reply, not at the moment of sending.
 */
#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/mail/model/chatMod.h"
#include "game/mail/model/chatText.h"
#include "game/mail/model/mailData.h"
#include "game/mail/screens/chatInputBar.h"
#include "game/mail/screens/chatRows.h"
#include "game/mail/screens/mailDialog.h"
#include "game/mail/screens/mailListTab.h"
#include "game/mail/screens/panelBlocker.h"
#include "platform/clock.h"
#include "platform/owner.h"
#include "platform/scrollView.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/toast.h"

namespace mailDialog {
namespace {

constexpr double listTop = 110;
constexpr double listHeight = 850;
constexpr double itemGap = 30;
constexpr double firstItemY = 10;
// Counted in messages held, not in pages: from 100 on, a pull only shows a notice.
constexpr std::size_t olderPagesStopAt = 100;
// Counted in drawn items, day headers included.
constexpr std::size_t pullNeedsRows = 10;
constexpr double pullDistance = 250;
constexpr Millis firstPageAfter = 250ms;

struct OtherSide {
    std::string id;
    int image = 1;
    std::string name;
};

/// A line of the letter as the chat draws it: the player's own, or the other side's as the first page named it.
ChatMessage filledIn(const ConversationMessage& line, const std::optional<OtherSide>& other, int channel) {
    const auto& role = runtime::data::Role;
    // For any Owner but 0, `other` must be set, as it is read without a test. The callers see to
    // that: the first page sets it before its lines are drawn, older pages are dropped without it,
    // and a letter just sent is the player's own.
    const bool mine = line.Owner == 0;
    std::string text = line.Content.text;
    if (channel == 2 || line.IsMassMail == 1) text = "（全体）" + text;
    ChatMessage message{.Rid = mine ? role.RoleGuid : other->id,
                        .Name = mine ? role.NickName : other->name,
                        .Image = mine ? role.MasterId : other->image,
                        .Alliance = line.Alliance,
                        .MsgType = line.MsgType,
                        .Time = line.Time,
                        .IsAuto = line.IsAuto};
    // The whole content is copied first and its text replaced after, or the copy would wipe out
    // the prefix.
    message.Content = line.Content;
    message.Content.text = text;
    return message;
}

/// Why a typed letter cannot go, if it cannot.
std::optional<std::string> refusalOf(const std::string& typed) {
    // The empty case has to come first: find_first_not_of finds nothing in an empty string either,
    // which would give it the message about spaces.
    if (typed.empty()) return "输入内容不能为空";
    if (typed.find_first_not_of(' ') == std::string::npos) return "输入内容不能全为空格";
    if (chatMod::isMsgTooLong(typed)) return "字数超出上限";
    return std::nullopt;
}

/// A conversation with one player (channel 1) or the alliance's (channel 2), as a chat. It knows the other side only
/// from this opening's first page, so a letter never goes to whoever an earlier opening showed.
class ConversationView : public display::GroupObject {
public:
    void build(const Row<MailAbstract>& mail, const Shared<MailListTabObject>& list) {
        mail_ = mail;
        list_ = list;
        channel_ = mail->Type == enums::mailType::ALLIANCE ? 2 : 1;
        // The keyboard raises this inner group while the opening and closing slides move the view
        // itself, so the two movements never work on the same object.
        content_ = display::newGroup(this);
        addPanelBlocker(content_);
        board_ = gameUiMod::createBoardBg({.parent = content_,
                                           .bgImgPath = "assets/unpack/bg/scene_bg_2.jpg",
                                           .closeListener = [this] { closeSelf(); }});
        imageMod::create(content_, "text", 1, channel_ == 2 ? "text_title_mail_alliance" : "text_title_mail_chat",
                         {HALF_W, 28});
        scroll_ = widget::newScrollView({.parent = content_,
                                         .left = 0,
                                         .top = listTop,
                                         .width = SCREEN_W,
                                         .height = listHeight,
                                         .horizontalScrollDisabled = true,
                                         .listener = [this](const widget::ScrollEvent& e) { onScroll(e); }});
        prompt_ = uiMod::plainText({.parent = content_,
                                    .x = HALF_W,
                                    .y = listTop + listHeight / 2,
                                    .str = "无聊天信息",
                                    .size = 26,
                                    .color = 1});
        prompt_->isVisible = false;
        // The key is "letter1" for a player and "letter2" for the alliance, which keeps their
        // cooldowns apart.
        bar_ = display::make<chatDialog::InputBarObject>(
            content_, chatDialog::InputBarOptions{
                          .cooldownKey = fmt::format("letter{}", channel_),
                          .send = [this](const std::string& typed) { return send(typed); },
                          .raise =
                              [this](double offset, std::function<void()> done) {
                                  // A new offset replaces a movement still running, so that two
                                  // tweens do not pull at the same y. An offset of 300 takes the
                                  // content to y = -300, and 0 brings it back.
                                  tween::cancel(raising_);
                                  raising_ =
                                      tween::to(content_, {.time = 200ms, .y = -offset, .onComplete = std::move(done)});
                              }});
        bar_->showField(true);
        tween::from(this, {.time = 300ms, .y = SCREEN_H});
        timer::after(this, firstPageAfter, [this] { askFirstPage(); });
    }

    void closeSelf() {
        // If the board refuses, nothing is taken down and the view stays as it is.
        if (!board_->beginClosing()) return;
        native::dropKeyboardFocus();
        display::remove(bar_);
        // The mail list may have gone while the conversation was open.
        if (display::exists(list_)) list_->refreshMailListInfo();
        // Ends an opening slide that is still running, since it moves the same y as the closing
        // one.
        tween::cancel(this);
        tween::to(this, {.time = 300ms, .y = SCREEN_H, .onComplete = [this] { removeSelf(); }});
    }

private:
    void askFirstPage() {
        const auto onPage = owned(this, [this](const ConversationPage& page) {
            // Taken even from a page without messages, so that a first letter can be sent where
            // nothing was written before.
            other_ = OtherSide{
                .id = page.OtherId, .image = page.OtherImage > 0 ? page.OtherImage : 1, .name = page.OtherName};
            if (page.DetailList.empty()) {
                prompt_->isVisible = true;
                return;
            }
            prompt_->isVisible = false;
            append(page.DetailList);
        });
        channel_ == 1 ? mailData::request_20013(mail_->Id, onPage) : mailData::request_20014(onPage);
    }

    Group drawLine(const ConversationMessage& line, double top) {
        return chatRows::messageRow({.parent = scroll_->content(),
                                     .top = top,
                                     .message = filledIn(line, other_, channel_),
                                     .channel = channel_ == 2 ? ChatChannel::alliance : ChatChannel::world,
                                     .isConversation = true,
                                     // A player card opened from a row may close after the view.
                                     .hideField = owned(this, [this] { bar_->showField(false); }),
                                     .showField = owned(this, [this] { bar_->showField(true); }),
                                     // The world map comes up under nothing.
                                     .beforeJump = owned(this, [this] { closeSelf(); })});
    }

    /// Lays the messages out from `top`, with a day header before each new day; gives the end of the block.
    double layOut(const std::vector<ConversationMessage>& lines, double top, int& lastDay, bool headerFirst,
                  std::vector<Group>& drawn) {
        // With `top` at 10 and a header first, the first row stands at 10 + 40 + 30 = 80; if it is
        // 100 high, the next item starts at 210. The returned end thus includes the gap after the
        // last row.
        double y = top;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const int day = static_cast<int>(common::dateToNumber(lines[index].Time, common::DateUnit::day));
            // `lastDay` outlives the call: append passes bottomDay_, so a new message of the day
            // already at the foot gets no second header.
            if (day != lastDay || (headerFirst && index == 0)) {
                drawn.push_back(chatRows::dayHeader(scroll_->content(), day, y));
                lastDay = day;
                y += chatRows::dayHeaderHeight + itemGap;
            }
            const Group row = drawLine(lines[index], y);
            drawn.push_back(row);
            y += row->height() + itemGap;
        }
        return y;
    }

    void append(const std::vector<ConversationMessage>& lines) {
        cache_.insert(cache_.end(), lines.begin(), lines.end());
        // An end_ of 0 means that nothing has been laid out yet.
        end_ = layOut(lines, end_ == 0 ? firstItemY : end_, bottomDay_, false, rows_);
        // The list ends with its last row: the gap below a row counts only before the next.
        const double lastBottom = end_ - itemGap;
        scroll_->setScrollHeight(lastBottom);
        // Only a last row that reaches the foot of the visible list scrolls it, to its bottom.
        if (lastBottom >= listHeight) scroll_->scrollTo(widget::Edge::bottom, 0ms);
    }

    void prepend(const std::vector<ConversationMessage>& lines) {
        cache_.insert(cache_.begin(), lines.begin(), lines.end());
        std::vector<Group> block;
        int day = 0;
        // The block is laid out at the head, where the old rows still stand, and these then move
        // down by its length: a block that ends at 510 shifts them by 500. Its own day variable
        // leaves bottomDay_, which belongs to the foot, untouched.
        const double blockEnd = layOut(lines, firstItemY, day, true, block);
        const double shift = blockEnd - firstItemY;
        for (const auto& row : rows_) row->y += shift;
        rows_.insert(rows_.begin(), block.begin(), block.end());
        end_ += shift;
        scroll_->setScrollHeight(end_ - itemGap);
    }

    void onScroll(const widget::ScrollEvent& event) {
        if (event.phase == TouchPhase::began) dragStart_ = event.point.y;
        // Kept after the finger lifts, because the event that reports the top edge may come later
        // than the end of the drag.
        if (event.phase == TouchPhase::ended) lastDrag_ = event.point.y - dragStart_;
        if (event.limitReached != widget::Edge::top || rows_.size() < pullNeedsRows || lastDrag_ <= pullDistance ||
            isFetching_) {
            return;
        }
        // The drag is used up, so it cannot ask for a second page.
        lastDrag_ = 0;
        if (cache_.size() >= olderPagesStopAt) return gameUiMod::showMsgPopup("不能获取更早的消息了");
        isFetching_ = true;
        display::remove(spinner_);
        spinner_ = chatRows::loadingMark(content_, {HALF_W, listTop + 40});
        scroll_->scrollToPosition({.y = 100, .time = 500ms});
        // prepend keeps the oldest message at the front, so its time marks where the older page
        // has to end.
        const std::string firstTime = cache_.empty() ? "0" : cache_.front().Time;
        const std::int64_t asked = deviceClock::now();
        const auto onPage = owned(this, [this, asked](const ConversationPage& page) {
            // Holds a copy of the page, as it may run a second after the reply has returned.
            const auto finish = [this, page] {
                display::remove(spinner_);
                isFetching_ = false;
                if (scroll_->contentPosition().y > 0) scroll_->scrollToPosition({.y = 0, .time = 500ms});
                if (page.DetailList.empty()) return gameUiMod::showMsgPopup("没有更早的消息了");
                if (other_) prepend(page.DetailList);
            };
            // A quick answer leaves the mark turning a moment, so that the pull is seen to have done something.
            if (deviceClock::now() - asked < 2) {
                timer::after(this, 1000ms, finish);
            } else {
                finish();
            }
        });
        channel_ == 1 ? mailData::request_20020(firstTime, mail_->Id, onPage)
                      : mailData::request_20021(firstTime, onPage);
    }

    bool send(const std::string& typed) {
        // A letter to one player waits until this opening's first page has named the other side.
        if (channel_ == 1 && !other_) return false;
        // The length is checked on the text as typed, before the replacements below.
        if (const auto why = refusalOf(typed)) return gameUiMod::showMsgPopup(*why), false;
        const std::string content = chatMod::subToFaceCode(chatMod::replaceCharFunc(typed));
        const auto onSent = owned(this, [this, content](const MailSentReply& reply) {
            // Without a mail in the reply no line is drawn, and the typed text stays in the bar
            // for another try.
            if (!reply.MailAbstract) return;
            mailScene::updateListDataInfo(*reply.MailAbstract);
            ConversationMessage line{.Owner = 0, .Time = reply.MailAbstract->Time};
            line.Content.text = content;
            prompt_->isVisible = false;
            append({line});
            bar_->clearText();
        });
        // A letter to one player goes by name, which is why send returns early while other_ is
        // empty.
        channel_ == 1 ? mailData::request_20010(other_->name, content, onSent)
                      : mailData::request_20011(content, onSent);
        return true;
    }

    Row<MailAbstract> mail_;
    Shared<MailListTabObject> list_;
    int channel_ = 1;
    std::optional<OtherSide> other_;
    // The messages held, oldest first; the front one dates the request for an older page.
    std::vector<ConversationMessage> cache_;
    // Day headers and message rows together, from top to bottom, so its size differs from that of
    // cache_.
    std::vector<Group> rows_;
    int bottomDay_ = 0;
    // Where the next item goes, one itemGap below the last row.
    double end_ = 0;
    double dragStart_ = 0;
    double lastDrag_ = 0;
    bool isFetching_ = false;
    Group content_;
    Board board_;
    widget::ScrollView scroll_;
    Text prompt_;
    InputBar bar_;
    Group spinner_;
    tween::Handle raising_;
};

}  // namespace

void openConversation(const Row<MailAbstract>& mail, const Shared<MailListTabObject>& list) {
    display::make<ConversationView>(globalGroup(), mail, list);
}

}  // namespace mailDialog
