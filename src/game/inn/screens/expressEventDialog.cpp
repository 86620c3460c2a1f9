// The escort records of the own cart and the players who robbed it, open to revenge for a while.
#include "core/common/dates.h"
#include "core/globals.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/common/smallWidgets.h"
#include "game/inn/model/innAction.h"
#include "game/inn/screens/escortDialogs.h"
#include "game/inn/screens/expressUi.h"
#include "game/rules/numberText.h"
#include "game/shop/model/goodsMod.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/tabPanel.h"
#include "ui/widgets/toast.h"

namespace escortDialogs {
namespace {

// Builds the sliding window behind openEvents, whose two tabs list what happened to the player's
// own cart and who robbed it. The report tab asks for a page of records, appends rows and keeps
// the id it needs to ask for the next page. The enemy tab asks once, then a one-second timer
// counts down each row's time for revenge against the server clock. Closing the window must stop
// that timer, so openEvents keeps a handle to the enemy tab in a holder shared by the tab's
// creator and the close listener.
constexpr Millis slideTime = 300ms;
constexpr auto tokenIcon = "assets/unpack/icon/icon_jiebiao.png";

// Joins the awards as name*count with a list comma between them, so two awards read like A*2、B*1.
// The separator goes in front of an entry once text exists, which leaves none at the end; an empty
// list gives an empty string.
std::string lootText(const Awards& awards) {
    std::string text;
    for (const auto& award : awards) {
        if (!text.empty()) text += "、";
        text += goodsMod::getNewGoodsName(award) + "*" + std::to_string(award.Count);
    }
    return text;
}

// Both lists end at the same height on the screen: 185 + 885 and 175 + 895 each give 1070. A
// change to one top needs the opposite change to its height.
widget::ScrollView newList(const Group& parent, double top, double height) {
    return widget::newScrollView({.parent = parent,
                                  .left = 10,
                                  .top = top,
                                  .width = 620,
                                  .height = height,
                                  .topPadding = 10,
                                  .bottomPadding = 20,
                                  .horizontalScrollDisabled = true});
}

// The paged report list. shown_ counts the rows built so far and total_ is the server's figure
// from the latest reply; the difference between them decides whether the button for more is
// offered.
class ReportList : public display::GroupObject {
public:
    void build() {
        list_ = newList(this, 185, 885);
        more_ = display::newGroup(list_->content(), {310, 130});
        display::newImage(more_, "assets/unpack/box/box_narrow_list.png");
        imageMod::create(more_, "other", 1, "report_show_more");
        more_->isVisible = false;
        // lastId_ is read at the moment of the tap, so each tap continues from the latest reply
        // that carried an id.
        more_->onTap([this] { getReportData(lastId_); });
        emptyTip_ = gameUiMod::createNullViewTips(this, 29);
        emptyTip_->isVisible = false;
        // The empty id asks for the first page. The button and the tip must exist by now, since
        // the reply changes both.
        getReportData({});
    }

    // Adds one page below the rows already there; nothing is cleared, so asking twice with the
    // same id would append that page twice. The reply goes through owned, so it is dropped if the
    // list has gone by then.
    void getReportData(const std::optional<WireId>& lastId) {
        innAction::askRecords(lastId, owned(this, [this](const escortActions::RecordsReply& reply) {
                                  total_ = reply.EventNum;
                                  emptyTip_->isVisible = total_ <= 0;
                                  // A reply without an id keeps the previous one, so the place in
                                  // the history is not lost.
                                  if (reply.LastEventId) lastId_ = reply.LastEventId;
                                  for (const auto& event : reply.ChargeEvents) addRow(event);
                                  updateScrollView();
                              }));
    }

    // Has to run after the page's rows are added, because it uses shown_ and lastY_. With five
    // rows lastY_ is 100 + 4 * 170 = 780, which puts the button at 910; with a total of 12 it
    // stays visible.
    void updateScrollView() {
        more_->isVisible = shown_ < total_;
        more_->y = shown_ == 0 ? 130 : lastY_ + 130;
        // The rows were added to the same content group after the button, so it is brought back
        // above them.
        more_->toFront();
        list_->fitHeightToShown();
    }

private:
    void addRow(const EscortEvent& event) {
        // Counted before the position is worked out, hence the minus one below: the third row
        // lands at 100 + 2 * 170 = 440.
        ++shown_;
        lastY_ = 100 + (shown_ - 1) * 170.0;
        const auto row = display::newGroup(list_->content(), {310, lastY_});
        imageMod::create(row, "box", 1, "box_list");
        const auto frame = imageMod::create(row, "icon", 1, "dailytask_bg", {-230, 0});
        uiMod::plainText({.parent = row,
                          .x = 270,
                          .y = 50,
                          .str = "时间: " + event.CreateTime,
                          .size = 20,
                          .color = 15,
                          .anchor = Anchor::right});
        // Type 2 is a finished run: the row sums up the robberies and the bandit waves beaten,
        // then returns early because the robber's name and loot below do not apply to it.
        if (event.EventType == 2) {
            imageMod::create(row, "other", 2, "express_event_2", frame->position());
            imageMod::create(row, "other", 1, "complete", {230, -20});
            uiMod::mulColorText({.parent = row,
                                 .x = -160,
                                 .y = -20,
                                 .strs = {"恭喜押镖成功", ",被劫镖" + std::to_string(event.LootNum) + "次,击杀" +
                                                              std::to_string(event.KillBanditNum) + "波强盗"},
                                 .colors = {16, 11},
                                 .size = 24,
                                 .width = 400});
            return;
        }
        // Types 0 and 1 pick their small overlay picture by number. Another type would still get
        // the robbery text, just without icons.
        if (event.EventType == 0 || event.EventType == 1) {
            imageMod::create(row, "icon", 1, "dailytask_icon_3", frame->position());
            imageMod::create(row, "other", 2, "express_event_" + std::to_string(event.EventType),
                             {frame->x + 30, frame->y + 30});
        }
        uiMod::mulColorText({.parent = row,
                             .x = -160,
                             .y = -20,
                             .strs = {shownName(event.NickName, event.AllanceName), ",劫取了我的镖车,被掠夺",
                                      lootText(event.AwardList)},
                             .colors = {9, 11, 9},
                             .size = 24,
                             .width = 400});
    }

    widget::ScrollView list_;
    Group more_;
    Group emptyTip_;
    int total_ = 0;
    int shown_ = 0;
    double lastY_ = 0;
    std::optional<WireId> lastId_;
};

// The list of robbers with a countdown per row. Rows are appended and not removed, which is what
// lets the buttons remember their row by index.
class EnemyList : public display::GroupObject {
public:
    void build() {
        list_ = newList(this, 175, 895);
        display::newImage(this, "assets/unpack/bg/scene_tab_top_1.jpg", {HALF_W, 186});
        uiMod::plainText(
            {.parent = this, .x = 390, .y = 186, .str = "劫镖令:", .size = 24, .color = 14, .anchor = Anchor::left});
        display::newImage(this, tokenIcon, {490, 186})->setScale(0.4);
        tokens_ =
            uiMod::plainText({.parent = this, .x = 515, .y = 186, .size = 24, .color = 14, .anchor = Anchor::left});
        showTokens();
        emptyTip_ = gameUiMod::createNullViewTips(this, 30);
        emptyTip_->isVisible = false;
        innAction::askEnemies(owned(this, [this](const escortActions::EnemiesReply& reply) {
            emptyTip_->isVisible = reply.ChargeEnemy.empty();
            for (const auto& enemy : reply.ChargeEnemy) addRow(enemy);
            // Fills in the countdowns at once; the texts are created empty and would otherwise
            // stay blank until the next timer beat.
            tick();
        }));
        // The timer starts before the reply is in; until then tick() walks an empty list. The
        // handle is kept for clean().
        timer_ = timer::every(this, 1000ms, [this] { tick(); });
    }

    // Called by the window's close listener before the slide out begins, so the countdown does not
    // run on during the animation.
    void clean() { timer::cancel(timer_); }

private:
    // windowEnd is in seconds on the same scale as serverClock::now(). isOver goes from false to
    // true once and is not reset.
    struct Row {
        std::int64_t windowEnd = 0;
        Text left;
        bool isOver = false;
    };

    void showTokens() { tokens_->setText(std::to_string(expressMod::getRobTokenNum())); }

    void addRow(const EscortEnemy& enemy) {
        // Uses the row count before this row is stored, so the first row sits at 140 and the
        // second at 310.
        const double rowY = 140 + 170.0 * static_cast<double>(rows_.size());
        const auto row = display::newGroup(list_->content(), {310, rowY});
        imageMod::create(row, "box", 1, "box_list");
        expressUi::addPlayerHead(row, 70 - 310, enemy.MasterId, enemy.NickName);
        uiMod::plainText({.parent = row,
                          .x = 150 - 310,
                          .y = -45,
                          .str = enemy.NickName,
                          .size = 24,
                          .color = 11,
                          .anchor = Anchor::left});
        uiMod::mulColorText({.parent = row,
                             .x = 150 - 310,
                             .y = 0,
                             .strs = {enemy.Type == 0 ? "不小心" : "指定", "劫取了我的镖车"},
                             .colors = {enemy.Type == 0 ? 15 : 9, 15},
                             .size = 22});
        uiMod::plainText({.parent = row,
                          .x = 150 - 310,
                          .y = 42,
                          .str = "有效时间: ",
                          .size = 22,
                          .color = 15,
                          .anchor = Anchor::left});
        // The setting is in hours and the dates are in seconds: a window of 48 hours ends 172800
        // seconds after LootTime.
        const auto window = getSettingMod::getEnvCfg("ChargeEnemyTime", 48);
        rows_.push_back(
            {.windowEnd = common::dateToSec(enemy.LootTime) + window * 3600,
             .left = uiMod::plainText(
                 {.parent = row, .x = 262 - 310, .y = 42, .size = 22, .color = 7, .anchor = Anchor::left})});
        // Taken after the push, so it names the row just stored. The button keeps the index and
        // not a reference, because later pushes may move the vector's elements.
        const std::size_t index = rows_.size() - 1;
        myWidget::textButton({.parent = row,
                              .x = 530 - 310,
                              .text = "劫  镖",
                              .isRed = true,
                              .scaleNum = 1.6,
                              .onRelease = [this, index, enemy] {
                                  // Judged at release from the flag tick() keeps, so a button
                                  // built while the time was running still refuses afterwards.
                                  if (rows_[index].isOver) return gameUiMod::showMsgPopup("有效时间已过");
                                  expressUi::showRobOtherBox({.targetName = enemy.NickName,
                                                              .targetId = enemy.EnemyRid,
                                                              .isAppoint = enemy.Type != 0,
                                                              .listener = owned(this, [this] { showTokens(); })});
                              }});
    }

    void tick() {
        for (auto& row : rows_) {
            if (row.isOver) continue;
            const auto left = row.windowEnd - serverClock::now();
            // Clamped so that the last beat shows zero and not a negative time. The row is then
            // marked over, and later beats skip it.
            row.left->setText(logicMod::transSecond(std::max<std::int64_t>(left, 0)));
            if (left <= 0) row.isOver = true;
        }
    }

    widget::ScrollView list_;
    Text tokens_;
    Group emptyTip_;
    std::vector<Row> rows_;
    timer::Handle timer_;
};

/// The two tabs' contents; one of each exists at a time.
Group expressReportDialog(const Group& parent) {
    return display::make<ReportList>(parent);
}

// Returns the concrete type and not a plain Group, because the close listener needs clean().
Shared<EnemyList> expressEnemyDialog(const Group& parent) {
    return display::make<EnemyList>(parent);
}

}  // namespace

void openEvents(int showTabId) {
    const auto group = display::newGroup(globalGroup());
    uiMod::createTouchBlocker(group);
    // A holder that starts out empty and is filled when the second tab's content is created. Both
    // lambdas share it, so the close listener sees the list even though it was set up first.
    const auto enemies = std::make_shared<Shared<EnemyList>>();
    const auto panel = tabPanel::createTabPanel(
        {.parent = group,
         .tabCfg = {{"押镖报告"}, {"押镖仇敌"}},
         .titleImg = "text_title_charge_dart_event",
         .bgImgPath = "assets/unpack/bg/scene_bg_4.jpg",
         .isNotTopBg = true,
         .isCloseEffect = true,
         .closeListener = [group, enemies] {
             // Still null if the enemy tab was not created during this opening.
             if (*enemies) (*enemies)->clean();
             tween::to(group, {.time = slideTime, .y = SCREEN_H, .onComplete = [group] { group->removeSelf(); }});
         }});
    panel->addCreateFunc(1, [](const Group& parent) { return expressReportDialog(parent); });
    panel->addCreateFunc(2, [enemies](const Group& parent) -> Group {
        *enemies = expressEnemyDialog(parent);
        return *enemies;
    });
    // Any id other than 2 falls back to the report tab. The creators must be registered before
    // this call.
    panel->showTabContent(showTabId == 2 ? 2 : 1);
    // Placed one screen height down first, so that the tween has a distance to slide up.
    group->y = SCREEN_H;
    tween::to(group, {.time = slideTime, .y = 0});
}

}  // namespace escortDialogs
