/*
 * Runs the mailbox's list of reports: it builds a row for an entry, loads further pages, opens a
 * report's viewer and keeps rows, counters and buttons in step. The entries live in the shared
 * list runtime::data::TbAllReport and the totals in runtime::report, while rows_ holds just the
 * drawn rows and may be shorter than the list. A tap goes to openReport, which requests the
 * details for the entry's kind and hands the reply to the matching viewer. Changes follow one
 * order: first the shared data and rows_, then the counters, the show-more control and the
 * buttons, which are worked out from them. build must run before the tab is shown, as it creates
 * the buttons that updateBtn switches.
 */
#include "game/mail/screens/reportListTab.h"

#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/headMod.h"
#include "game/common/smallWidgets.h"
#include "game/mail/model/reportKinds.h"
#include "game/mail/model/reportRequests.h"
#include "game/mail/model/reportRules.h"
#include "game/mail/model/reportTexts.h"
#include "game/mail/screens/mailDialog.h"
#include "game/mail/screens/reportDialog.h"
#include "game/mail/screens/reportParts.h"
#include "game/rules/numberText.h"
#include "platform/owner.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace reportDialog {
namespace {

using enum enums::reportType;

// Rows are drawn 150 high, so a pitch of 165 leaves 15 between two of them. A change to the row's
// box needs a change here.
constexpr mailDialog::PagedListTab::Look listLook{
    .tab = 2, .rowPitch = 165, .showMoreBelow = 125, .emptyTipNumber = 11};
// The size of the first page and the upper limit of each later one.
constexpr int pageSize = 10;
constexpr Millis markReadAfter = 400ms;
constexpr double outdatedToastY = 385;

// The kinds whose row may carry a win or lose picture. For other kinds IsWinner is ignored, even
// when it is set.
bool showsResult(enums::reportType kind) {
    return kind == BATTLE_REPORT || kind == MONSTER_REPORT || kind == WORLD_BOSS_CHALLENGE_REPORT;
}

}  // namespace

/// A report's row, which knows its entry.
class ReportRowObject : public display::GroupObject {
public:
    // The list entry's own id, by which the tab finds the row to mark as read or to delete. It
    // differs from reportId, the id of the report behind the entry.
    std::int64_t id = 0;
    std::int64_t reportId = 0;

    void build(const ReportEntry& entry);
    void showRead();

private:
    void addIcon(bool hasRead);

    // Kept after build so that addIcon can look up the icon again when the entry turns from unread
    // to read.
    enums::reportType kind_{};
    Object icon_;
    Image redPoint_;
};

void ReportRowObject::build(const ReportEntry& entry) {
    id = entry.Id;
    reportId = entry.ReportId;
    // Must be set before addIcon runs, which chooses the icon by kind_ and not by the entry.
    kind_ = entry.ReportType;
    const ReportKind& kind = getReportKind(entry.ReportType);
    imageMod::create(this, "box", 1, "box_list")->setSize({600, 150});
    const Image line = imageMod::create(this, "other", 1, "line_4", {0, 80});
    line->setSize({600, line->height()});
    addIcon(entry.HasRead != 0);
    uiMod::plainText({.parent = this,
                      .x = -150,
                      .y = -42,
                      .str = std::string(kind.title),
                      .size = 28,
                      .color = 11,
                      .anchor = Anchor::left});
    uiMod::plainText({.parent = this,
                      .x = -150,
                      .y = -20,
                      .str = reportTexts::description(entry),
                      .size = 22,
                      .color = 7,
                      .anchor = Anchor::topLeft,
                      .width = 350,
                      .height = 60});
    uiMod::plainText({.parent = this,
                      .x = 285,
                      .y = -42,
                      .str = common::simplifyShowTime(entry.ReportTime, serverClock::now()),
                      .size = 24,
                      .color = 11,
                      .anchor = Anchor::right});
    // The gain is drawn only if the entry names a resource and that resource has an icon. Without
    // an icon path the amount is left out too, so no bare number appears.
    if (entry.ReportType == COLLECT_REPORT && entry.Extra.ResType) {
        if (const auto path = reportTexts::gainIconPath(*entry.Extra.ResType)) {
            display::newImageRect(this, *path, {50, 50}, {170, 20});
            uiMod::plainText({.parent = this,
                              .x = 198,
                              .y = 20,
                              .str = "+" + logicMod::transNum(static_cast<double>(entry.Extra.Num)),
                              .size = 22,
                              .color = 7,
                              .anchor = Anchor::left});
        }
    }
    // IsWinner is optional: an empty value draws nothing, 0 draws the lose picture and any other
    // value the win picture.
    if (showsResult(entry.ReportType) && entry.IsWinner) {
        imageMod::create(this, "other", 1, *entry.IsWinner == 0 ? "report_lose" : "report_win", {230, 25})
            ->setScale(0.6);
    }
}

// Replaces the icon, since the read and unread states may use different pictures. On the first
// call icon_ is still empty; later calls take the old icon away before the new one is made, so
// they don't pile up.
void ReportRowObject::addIcon(bool hasRead) {
    display::remove(icon_);
    icon_ = headMod::newNamedIcon(
        {.parent = this, .x = -225, .icontype = getReportKind(kind_).icon(hasRead), .width = 120, .height = 120});
    // The point is made once and then only shown or hidden. A replaced icon is added after it and
    // would cover it, hence the move to the front.
    if (!redPoint_) redPoint_ = imageMod::create(this, "other", 1, "num_red_point", {-175, -48});
    redPoint_->toFront();
    redPoint_->isVisible = !hasRead;
}

void ReportRowObject::showRead() {
    addIcon(true);
}

void ReportListTabObject::build() {
    buildList(listLook);
    clearBtn_ = myWidget::textButton(
        {.parent = this, .x = 300, .y = 1030, .text = "清   空", .isRed = true, .onRelease = [this] { clearAll(); }});
    // The grey twin lies exactly on the red button and has no listener. updateBtn shows one of the
    // two, so an empty list has a button that does nothing.
    clearGrayBtn_ = myWidget::textButton({.parent = this, .x = 300, .y = 1030, .text = "清   空", .isGray = true});
    myWidget::textButton({.parent = this, .x = 515, .y = 1030, .text = "写邮件", .onRelease = [] {
                              mailDialog::createWriteMailView();
                          }});
    updateBtn();
}

void ReportListTabObject::preShowTab() {
    // Until the first page has been fetched, each showing asks for it. Afterwards the rows come
    // from the shared list without a request.
    if (!runtime::ui.reportListIsGet) {
        const auto& list = runtime::data::TbAllReport;
        std::optional<std::int64_t> cursor;
        // The page is asked for relative to the last entry already held; an empty cursor means
        // that nothing is held yet.
        if (!list.empty()) cursor = list.back()->Id;
        reportRequests::askPage(cursor, pageSize, owned(this, [this](const reportActions::PageReply& reply) {
                                    // The shared data takes the reply first, because the method of
                                    // the same name below rebuilds the rows from that data.
                                    reportRequests::takeFirstPage(reply);
                                    takeFirstPage();
                                }));
    } else {
        logicMod::checkTbAllReport();
        if (!hasBuiltRows_) buildRows();
        setReportNumTxt();
        placeShowMore();
        updateBtn();
    }
    // Set in both branches. After a request takeFirstPage builds the rows, so a later showing must
    // not add them a second time through buildRows.
    hasBuiltRows_ = true;
}

void ReportListTabObject::takeFirstPage() {
    for (const auto& row : rows_) row->removeSelf();
    // Has to be emptied before buildRows: addRow takes a row's place from the size of rows_, and
    // leftovers would push the new rows down.
    rows_.clear();
    buildRows();
    setReportNumTxt();
    placeShowMore();
    updateBtn();
}

// Appends without clearing, so it may only be called while rows_ is empty; otherwise the entries
// appear twice.
void ReportListTabObject::buildRows() {
    for (const auto& entry : runtime::data::TbAllReport) addRow(entry);
}

void ReportListTabObject::addRow(const Row<ReportEntry>& entry) {
    const auto row = display::make<ReportRowObject>(Group(), *entry);
    scrollView->insertInto(row);
    // The size is read before the row is pushed, so the first row gets place 0. Pushing first
    // would leave the top place empty.
    row->setPosition(rowPlace(rows_.size()));
    // The row sounds as it opens, so that a finger that only scrolls across it stays silent.
    gameUiMod2::btnClick({.target = row, .finishListener = [this, entry] { openReport(entry); }, .musicType = 0});
    rows_.push_back(row);
}

void ReportListTabObject::placeShowMore() {
    const auto held = std::ssize(runtime::data::TbAllReport);
    const int total = runtime::report.reportNum;
    // With rows on screen, more is offered while the total exceeds the entries held: 25 against 10
    // shows it, 25 against 25 does not. Without rows a total above 0 is enough, because entries
    // can be held that have no row: 2 held of 2 would otherwise leave nothing to tap.
    PagedListTab::placeShowMore(rows_.size(), rows_.empty() ? total > 0 : total > held);
}

void ReportListTabObject::loadMore() {
    const auto& list = runtime::data::TbAllReport;
    // Asks for no more than remain: with 23 in total and 20 held that is 3. The lower limit of 1
    // in the request below covers a total that is not above the number held.
    const int count = std::min<int>(pageSize, runtime::report.reportNum - static_cast<int>(list.size()));
    std::optional<std::int64_t> cursor;
    if (!list.empty()) cursor = list.back()->Id;
    reportRequests::askPage(cursor, std::max(count, 1), owned(this, [this](const reportActions::PageReply& reply) {
                                for (const auto& entry : reply.ReportList) {
                                    // The row and the shared list get the same record, in the same
                                    // order.
                                    const auto row = makeRow(entry);
                                    addRow(row);
                                    runtime::data::TbAllReport.push_back(row);
                                }
                                placeShowMore();
                            }));
}

// Only copies the totals to the screen, so callers change runtime::report first.
void ReportListTabObject::setReportNumTxt() {
    setCounters(runtime::report.unreadNum, runtime::report.reportNum);
}

void ReportListTabObject::refreshRedPoint(int count) {
    setBadge(count);
}

// Goes by the drawn rows and not by the shared list, so it belongs after every change to rows_.
void ReportListTabObject::updateBtn() {
    clearBtn_->isVisible = !rows_.empty();
    clearGrayBtn_->isVisible = rows_.empty();
}

void ReportListTabObject::markRead(std::int64_t entryId) {
    // A false result means that there is nothing to redraw, so the rows and counters are left
    // alone.
    if (!reportRequests::markRead(entryId)) return;
    for (const auto& row : rows_) {
        if (row->id == entryId) row->showRead();
    }
    setReportNumTxt();
}

void ReportListTabObject::openReport(const Row<ReportEntry>& entry) {
    // Travels with every reply, so that the viewer's buttons know the list and the entry they act
    // on. shared_from_this requires that the tab is already owned by a shared pointer.
    const Opening opening{.reportList = std::static_pointer_cast<ReportListTabObject>(shared_from_this()),
                          .allReportId = entry->Id};
    // A copy, because the replies run after this method has returned; the callbacks capture it, or
    // a field of it, by value.
    const ReportEntry e = *entry;
    musicMod::play(sounds::commonClick);
    switch (e.ReportType) {
        case SPY_REPORT:
            reportRequests::askSpy(e,
                                   owned(this, [opening](const Row<SpyReport>& d) { createSpyReport(*d, opening); }));
            break;
        case BATTLE_REPORT:
            reportRequests::askBattle(e.ReportId,
                                      owned(this, [opening, isAttacker = e.IsAttacker](const Row<BattleReport>& d) {
                                          createBattleReport(*d, runtime::data::Role.RoleGuid, isAttacker, opening);
                                      }));
            break;
        case RETURN_REPORT:
            reportRequests::askReturn(
                e.ReportId, owned(this, [opening](const Row<ReturnReport>& d) { createReturnReport(*d, opening); }));
            break;
        case COLLECT_REPORT:
            reportRequests::askCollect(
                e, owned(this, [opening](const Row<CollectReport>& d) { createCollectReport(*d, opening); }));
            break;
        case MONSTER_REPORT:
            reportRequests::askMonster(
                e.ReportId, owned(this, [opening](const Row<MonsterReport>& d) { createMonsterReport(*d, opening); }));
            break;
        case BE_SPY_REPORT:
            // Asked for by the entry's own id, where most kinds use ReportId; the viewer gets the
            // entry as well as the details.
            reportRequests::askBeSpied(
                e.Id, owned(this, [opening, e](const BeSpiedReport& d) { createBeSpyReport(e, d, opening); }));
            break;
        case SPY_DYN_MONSTER_REPORT:
            reportRequests::askDynSpy(
                e.ReportId, owned(this, [opening](const DynSpyReport& d) { createDYNSpyReport(d, opening); }));
            break;
        case CURSE_REPORT:
            reportRequests::askCurse(e.ReportId,
                                     owned(this, [opening, isAttacker = e.IsAttacker](const CurseReport& d) {
                                         createBeCurseReport(d, isAttacker, opening);
                                     }));
            break;
        case TOWER_FIGHT_REPORT:
            reportRequests::askTower(e.ReportId,
                                     owned(this, [opening, isAttacker = e.IsAttacker](const TowerReport& d) {
                                         createTowerBattleReport(d, isAttacker, opening);
                                     }));
            break;
        case WORLD_BOSS_CHALLENGE_REPORT:
            reportRequests::askBossChallenge(e.ReportId, owned(this, [opening, e](const ChallengeDetail& d) {
                                                 createWorldBossChallengeReport(e, d,
                                                                                {.reportList = opening.reportList});
                                             }));
            break;
        default:
            gameUiMod::showMsgPopup({.text = "您需要更新游戏来查看该报告。", .posy = outdatedToastY});
            // Returns before the timer starts, so a report of an unknown kind stays unread.
            return;
    }
    // The delay counts from the tap and not from the reply. The id is captured by value, and if
    // the row has gone by then, the loop in markRead matches nothing.
    timer::after(this, markReadAfter, [this, id = e.Id] { markRead(id); });
}

void ReportListTabObject::deleteItemReport(std::int64_t id) {
    const auto found = std::ranges::find(rows_, id, &ReportRowObject::id);
    // An entry may have no row; it is still taken out of the shared list below.
    if (found != rows_.end()) {
        (*found)->removeSelf();
        rows_.erase(found);
    }
    // Comes before the three updates at the end, which read the shared list, the totals and rows_.
    // layOutRows then closes the gap that the row left.
    reportRequests::removeFromList(id);
    layOutRows(rows_);
    placeShowMore();
    setReportNumTxt();
    updateBtn();
}

void ReportListTabObject::clearAll() {
    gameUiMod::showConfirmDialog(
        {.title = "清 空 报 告", .content = "清空所有报告?", .okListener = owned(this, [this] {
                                                                 // Confirming only sends the request. The rows stay
                                                                 // until its callback runs, and so remain if that
                                                                 // never happens.
                                                                 reportRequests::clearAll(owned(this, [this] {
                                                                     for (const auto& row : rows_) row->removeSelf();
                                                                     rows_.clear();
                                                                     setReportNumTxt();
                                                                     hideShowMore();
                                                                     updateBtn();
                                                                 }));
                                                             })});
}

}  // namespace reportDialog
