/*
 * Shows the store of mails as a scrolling list and keeps rows, selection and counters in step with
 * it. The first showing asks the server for a page, later ones redraw from the store, and further
 * pages are appended behind the last mail held. A tap goes through one handler, which opens the
 * mail or, in select mode, ticks it. Deletion changes the store and the rows after the server has
 * answered. Rows are placed by their number in the list, so a row must be positioned before it is
 * added and the "more" entry after the last row.
 */
#include "game/mail/screens/mailListTab.h"

#include <algorithm>

#include "core/common/dates.h"
#include "core/common/text.h"
#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/headMod.h"
#include "game/common/smallWidgets.h"
#include "game/mail/model/chatText.h"
#include "game/mail/model/mailData.h"
#include "game/mail/screens/mailDialog.h"
#include "platform/owner.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace mailDialog {
namespace {

// The pitch of 150 leaves 12 between rows, whose boxes are 138 high.
constexpr PagedListTab::Look listLook{.tab = 1, .rowPitch = 150, .showMoreBelow = 115, .emptyTipNumber = 10};
constexpr double subjectUnits = 46;
// Outlasts the 300 ms in which a system mail's view slides in, so with its detail already held the
// row changes after the slide.
constexpr Millis markReadAfter = 400ms;
constexpr Millis flyInAfter = 300ms;

// The order matters: face codes are converted first and the prefix is added next, so the width is
// measured on the text as it will be shown, prefix included.
std::string subjectLine(const MailAbstract& mail) {
    std::string subject = chatMod::subToFaceDesc(mail.Subject);
    if (mail.IsMassMail == 1 || mail.Type == enums::mailType::ALLIANCE) subject = "（全体）" + subject;
    if (common::wlen(subject) > subjectUnits) {
        // Keeps the first piece of the cut. The dots come on top of it, so the result can be a
        // little wider than the limit; if the cut yields nothing, the dots stand alone.
        const auto lines = common::cut(subject, subjectUnits);
        subject = (lines.empty() ? std::string() : lines.front()) + "...";
    }
    return subject;
}

}  // namespace

/// A mail's row.
class MailRowObject : public display::GroupObject {
public:
    Row<MailAbstract> mail;

    void build(const Row<MailAbstract>& entry) {
        mail = entry;
        imageMod::create(this, "box", 1, "box_list")->setSize({600, 138});
        redPoint_ = imageMod::create(this, "other", 1, "num_red_point", {-180, -42});
        uiMod::plainText(
            {.parent = this, .x = -155, .y = -40, .str = entry->Name, .size = 26, .color = 11, .anchor = Anchor::left});
        uiMod::plainText({.parent = this,
                          .x = -155,
                          .y = -20,
                          .str = subjectLine(*entry),
                          .size = 22,
                          .color = 7,
                          .anchor = Anchor::topLeft,
                          .width = 360});
        uiMod::plainText({.parent = this,
                          .x = 285,
                          .y = -40,
                          .str = common::simplifyShowTime(entry->Time, serverClock::now()),
                          .size = 22,
                          .color = 11,
                          .anchor = Anchor::right});
        // Award, tick box and tick share one place. The tick is created after its box and so lies
        // over it; setTickListener decides which of them shows.
        award_ = imageMod::create(this, "button", 1, "btn_box", {240, 22});
        award_->setScale(0.55);
        tickBox_ = imageMod::create(this, "other", 1, "tick_bg_1", {240, 22});
        tick_ = imageMod::create(this, "other", 1, "tick_1", {240, 22});
        // These calls set pictures created above, so they have to come last.
        showRead();
        setShowAward(entry->IsAttachmentOpend == 0);
        setTickListener(false);
    }

    // A value of 0 means that the award still waits. Such a mail can't be ticked, which keeps
    // unclaimed goods out of a deletion by selection.
    bool canTick() const { return mail->IsAttachmentOpend != 0; }
    // The picture's visibility is the row's sole record of being ticked, so hiding the tick
    // unticks the row.
    bool isTicked() const { return tick_->isVisible; }

    // Replaces the icon by one for the present IsRead, so it can be called again after the mail
    // changes.
    void showRead() {
        const bool isRead = mail->IsRead != 0;
        display::remove(icon_);
        icon_ = headMod::newNamedIcon(
            {.parent = this, .x = -225, .icontype = isRead ? "mail_read" : "mail_unread", .width = 110, .height = 110});
        // The new icon is added above the older children. It spans x from -280 to -170 and would
        // cover the dot at -180 if that were not brought forward again.
        redPoint_->toFront();
        redPoint_->isVisible = !isRead;
    }
    void setShowAward(bool shown) { award_->isVisible = shown; }
    // Clears the tick in both directions, so each change of mode starts with nothing ticked.
    void setTickListener(bool isSelectMode) {
        tickBox_->isVisible = isSelectMode && canTick();
        tick_->isVisible = false;
        // A mail whose award waits keeps its box in either mode: it has no tick box in that place.
        setShowAward(mail->IsAttachmentOpend == 0);
    }
    // Ticking a row whose award waits has no effect; the tick stays hidden.
    void setTicked(bool ticked) { tick_->isVisible = ticked && canTick(); }

private:
    Object icon_;
    Image redPoint_;
    Image award_;
    Image tickBox_;
    Image tick_;
};

// The list and both button groups must exist before setSelectMode at the end, which switches
// between the groups and places the "more" entry.
void MailListTabObject::build() {
    buildList(listLook);
    normalButtons_ = display::newGroup(this);
    selectBtn_ =
        myWidget::textButton({.parent = normalButtons_, .x = 300, .y = 1030, .text = "选   择", .onRelease = [this] {
                                  setSelectMode(true);
                              }});
    // Lies in the same place as the button above and has no action. updateBtn shows one of the
    // two.
    selectGrayBtn_ =
        myWidget::textButton({.parent = normalButtons_, .x = 300, .y = 1030, .text = "选   择", .isGray = true});
    myWidget::textButton({.parent = normalButtons_, .x = 515, .y = 1030, .text = "写邮件", .onRelease = [this] {
                              createWriteMailView({.closeListener = owned(this, [this] { refreshMailListInfo(); })});
                          }});

    selectButtons_ = display::newGroup(this);
    myWidget::textButton(
        {.parent = selectButtons_, .x = 130, .y = 1030, .text = "返   回", .scaleNum = 2, .onRelease = [this] {
             setSelectMode(false);
         }});
    myWidget::textButton({.parent = selectButtons_,
                          .x = 320,
                          .y = 1030,
                          .text = "删   除",
                          .isRed = true,
                          .scaleNum = 2,
                          .onRelease = [this] { deleteItemMail(selection_, isAllSelected_, false); }});
    myWidget::textButton(
        {.parent = selectButtons_, .x = 510, .y = 1030, .text = "全   选", .scaleNum = 2, .onRelease = [this] {
             toggleAll();
         }});
    setSelectMode(false);
}

// Ends outside select mode, so a selection left from an earlier showing is dropped when the tab
// comes back.
void MailListTabObject::afterShowTab() {
    if (!runtime::ui.mailListIsGet) {
        askFirstPage();
    } else {
        refreshMailListInfo();
    }
    setSelectMode(false);
}

void MailListTabObject::askFirstPage() {
    mailData::request_20012(owned(this, [this](const MailPage& page) { takeFirstPage(page); }));
}

void MailListTabObject::takeFirstPage(const MailPage& page) {
    // Read before the store takes the page, since it asks whether a list had been received until
    // now.
    const bool flies = !runtime::ui.mailListIsGet;
    removeRows();
    mailScene::takeFirstPage(page);
    const auto& store = runtime::data::TbAllMail;
    for (std::size_t index = 0; index < store.size() && index < mailScene::maxMails; ++index) addRow(store[index]);
    // Comes after the rows, because the entry's place follows from how many there are.
    placeShowMore();
    setMailNumTxt();
    updateBtn();
    if (flies) {
        // On the first list the rows stay hidden for 300 ms and then enter together. The timer
        // goes through rows_ as it is at that moment, so rows exchanged meanwhile are shown too.
        for (const auto& row : rows_) row->isVisible = false;
        timer::after(this, flyInAfter, [this] {
            for (const auto& row : rows_) row->isVisible = true;
            scrollView->enterEffect({.delay = 0ms});
        });
    }
}

void MailListTabObject::refreshMailListInfo() {
    mailScene::trimTbAllMail();
    removeRows();
    const auto& store = runtime::data::TbAllMail;
    for (std::size_t index = 0; index < store.size() && index < mailScene::maxMails; ++index) addRow(store[index]);
    placeShowMore();
    // In select mode the counters stay hidden, while their numbers are still brought up to date.
    setMailNumTxt(!isSelectMode_);
    updateBtn();
}

void MailListTabObject::removeRows() {
    for (const auto& row : rows_) row->removeSelf();
    rows_.clear();
}

void MailListTabObject::addRow(const Row<MailAbstract>& mail) {
    const auto row = display::make<MailRowObject>(Group(), mail);
    scrollView->insertInto(row);
    // rows_ does not hold the new row yet, so its size is the row's index: the third row gets
    // rowPlace(2). Adding it first would leave the first place empty.
    row->setPosition(rowPlace(rows_.size()));
    row->setTickListener(isSelectMode_);
    // The row sounds as it acts, so that a finger that only scrolls across it, or a refused tick, stays silent.
    gameUiMod2::btnClick({.target = row, .finishListener = [this, row] { tapRow(row); }, .musicType = 0});
    rows_.push_back(row);
}

// With rows shown, more remain if the server counts more mails than the store holds: 45 against 20
// shows the entry, 45 against 45 does not. Without rows, one mail on the server is enough. Select
// mode hides the entry in either case.
void MailListTabObject::placeShowMore() {
    const bool hasMore =
        rows_.empty() ? runtime::mail.mailNum > 0 : runtime::mail.mailNum > std::ssize(runtime::data::TbAllMail);
    PagedListTab::placeShowMore(rows_.size(), hasMore && !isSelectMode_);
}

void MailListTabObject::loadMore() {
    const auto& store = runtime::data::TbAllMail;
    if (store.empty()) return askFirstPage();
    // The last mail held marks where the next page begins, by time and id together. This relies on
    // the store keeping its oldest loaded entry at the end.
    mailData::request_20019(store.back()->Time, store.back()->Id, owned(this, [this](const MailPage& page) {
                                mailScene::appendPage(page);
                                const auto& held = runtime::data::TbAllMail;
                                // Relies on the page standing whole at the end of the store. With
                                // 20 held and 10 received, the store has 30 and rows are added
                                // from index 20 on.
                                const std::size_t first = held.size() - page.MailAbstractList.size();
                                for (std::size_t index = first;
                                     index < held.size() && index < first + mailScene::maxMails; ++index) {
                                    addRow(held[index]);
                                }
                                placeShowMore();
                            }));
}

// Without an argument the numbers change and the visibility stays as it is.
void MailListTabObject::setMailNumTxt(std::optional<bool> visible) {
    setCounters(runtime::mail.unreadNum, runtime::mail.mailNum);
    if (visible) setCountersVisible(*visible);
}

void MailListTabObject::refreshRedPoint(int count) {
    setBadge(count);
}

void MailListTabObject::updateBtn() {
    selectBtn_->isVisible = !rows_.empty();
    selectGrayBtn_->isVisible = rows_.empty();
}

// Entering and leaving both forget the selection. isSelectMode_ is set first because placeShowMore
// at the end reads it.
void MailListTabObject::setSelectMode(bool isSelect) {
    isSelectMode_ = isSelect;
    selection_.clear();
    isAllSelected_ = false;
    normalButtons_->isVisible = !isSelect;
    selectButtons_->isVisible = isSelect;
    for (const auto& row : rows_) row->setTickListener(isSelect);
    setMailNumTxt(!isSelect);
    placeShowMore();
}

void MailListTabObject::tapRow(const Shared<MailRowObject>& row) {
    if (!isSelectMode_) return openMail(row->mail);
    // Tested before the click sound, so a refused tick shows its message without it.
    if (!row->canTick()) return gameUiMod::showMsgPopup("奖励未领取，无法选择删除该邮件");
    musicMod::play(sounds::commonClick);
    // Refers to the row's mail and not to an entry of selection_, so it stays valid while
    // std::erase moves the entries.
    const std::string& id = row->mail->Id;
    if (row->isTicked()) {
        row->setTicked(false);
        std::erase(selection_, id);
        isAllSelected_ = false;  // the mail left unticked must survive a delete of "all"
    } else {
        row->setTicked(true);
        selection_.push_back(id);
    }
}

// Touches just the rows whose tick differs from the new state, so no id enters the selection
// twice: with one of three rows ticked by hand, two are added. If no row can be ticked, the
// selection stays empty and deleteItemMail turns the request down.
void MailListTabObject::toggleAll() {
    isAllSelected_ = !isAllSelected_;
    for (const auto& row : rows_) {
        if (!row->canTick()) continue;
        const std::string& id = row->mail->Id;
        if (isAllSelected_ && !row->isTicked()) {
            row->setTicked(true);
            selection_.push_back(id);
        } else if (!isAllSelected_ && row->isTicked()) {
            row->setTicked(false);
            std::erase(selection_, id);
        }
    }
}

void MailListTabObject::deleteItemMail(const std::vector<std::string>& ids, bool isAll, bool noConfirm) {
    if (ids.empty()) return gameUiMod::showMsgPopup("请选择要删除的邮件");
    // The ids are turned into positions in the store and then into the joined text for the
    // request. If that yields nothing, no request is sent.
    const auto joined = mailScene::getAbstractIds(mailScene::positionsOf(ids));
    if (!joined) return gameUiMod::showMsgPopup("删除失败");
    // Takes ids by value, because the list's own button passes selection_ itself, which can change
    // before the question and the server are answered and which setSelectMode empties.
    auto send = owned(this, [this, ids, isAll, joined = *joined] {
        // For "all" the id text stays empty and the flag speaks for itself.
        mailData::request_20018(isAll ? "" : joined, isAll, owned(this, [this, ids](const Reply&) {
                                    // Positions are looked up again, since the store may have
                                    // changed while the request was under way.
                                    mailScene::deleteTbAllMail(mailScene::positionsOf(ids));
                                    // The test also takes the row off the screen. That works
                                    // because erase_if applies it once to each row.
                                    std::erase_if(rows_, [&](const Shared<MailRowObject>& row) {
                                        if (std::ranges::count(ids, row->mail->Id) == 0) return false;
                                        row->removeSelf();
                                        return true;
                                    });
                                    // Closes the gaps first; setSelectMode then places the "more"
                                    // entry behind the rows that remain.
                                    layOutRows(rows_);
                                    setSelectMode(false);
                                    updateBtn();
                                    gameUiMod::showMsgPopup("删除成功");
                                    scrollView->scrollToPosition({.y = 0, .time = 0ms});
                                }));
    });
    if (noConfirm) return send();
    gameUiMod::showConfirmDialog({.title = " 删 除 邮 件", .content = "确定删除所选择邮件?", .okListener = send});
}

void MailListTabObject::openMail(const Row<MailAbstract>& mail) {
    using enum enums::mailType;
    musicMod::play(sounds::commonClick);
    // The opened view gets a shared pointer to the tab, so the tab itself must be owned by one.
    const auto self = std::static_pointer_cast<MailListTabObject>(shared_from_this());
    switch (mail->Type) {
        case SYSTEM:
            // The detail is kept on the mail after the first opening, so opening it again needs no
            // request.
            if (mail->systemData) {
                createMailSystemView({.systemData = mail->systemData, .parent = self});
            } else {
                mailData::request_20015(mail->Id, owned(this, [self, mail](const SystemMailDetail& reply) {
                                            auto detail = makeRow(reply);
                                            // The two ids are filled in from the list's entry. The
                                            // view needs Id later to name the mail it deletes.
                                            detail->Id = mail->Id;
                                            detail->mailId = mail->Fid;
                                            mail->systemData = detail;
                                            createMailSystemView({.systemData = detail, .parent = self});
                                        }));
            }
            break;
        case PLAYER:
        case ALLIANCE:
            openConversation(mail, self);
            break;
    }
    // Runs for each type and does not wait for the detail to arrive. The id is copied, as the row
    // may be gone when the time is up.
    timer::after(this, markReadAfter, [this, id = mail->Id] { markRead(id); });
}

void MailListTabObject::markRead(const std::string& id) {
    // The mail may have been deleted during the delay, in which case nothing happens. Positions
    // count from 1, so position 1 is index 0 of the store.
    const auto position = mailScene::getMaillIndex(id);
    if (!position) return;
    const auto mail = runtime::data::TbAllMail[*position - 1];
    if (mail->IsRead != 0) return;
    // The entry is marked before the rows are redrawn, because showRead takes its icon from
    // IsRead.
    mailScene::markRead(*mail);
    for (const auto& row : rows_) {
        if (row->mail->Id == id) row->showRead();
    }
    // Called without an argument, so counters hidden by select mode stay hidden.
    setMailNumTxt();
}

}  // namespace mailDialog
