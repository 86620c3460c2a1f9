/*
 * Holds two dialogs about the player's own manors: a paged log of attacks and expulsions, and a
 * form that sends troops from home to the manor. Both build themselves on a board, slide in from
 * below and leave through the same slideOut. The log leaves paging to a PageLoader and only draws
 * rows and passes requests on. The form reads the troop numbers once while it is built, lets each
 * slider write its value into a shared choice, and sends that choice when the player confirms; the
 * reply's numbers then go back into the role data.
 */
#include "game/contest/screens/ownManorDialogs.h"

#include "core/common/dates.h"
#include "core/globals.h"
#include "game/common/battleDoors.h"
#include "game/common/headMod.h"
#include "game/common/smallWidgets.h"
#include "game/contest/model/lineUp.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/model/pvpRequests.h"
#include "game/contest/screens/contestTopBars.h"
#include "game/contest/screens/pageLoader.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/goodsMod.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/toast.h"

namespace {

// The special item whose count is refreshed from the reply after a reinforcement.
constexpr int reinforceToken = 12;
// The event type taken for a message that carries none.
constexpr int guardsExpulsion = 3;

void slideIn(const Group& group) {
    // Placed below the screen before the tween starts, so the dialog is not seen at its final
    // place first.
    group->y = SCREEN_H;
    tween::to(group, {.time = 300ms, .y = 0});
}

/// Slides the board's dialog away, once, hearing no more touches from the start.
void slideOut(const Group& group, const Board& board) {
    // The close button and a successful reinforcement can both come here; the second one stops at
    // this check, so there is one slide and one removal.
    if (!board->beginClosing()) return;
    // The closure holds the group until the slide is over, and the removal waits for that end.
    tween::to(group, {.time = 300ms, .y = SCREEN_H, .onComplete = [group] { display::remove(group); }});
}

// The log of what befell the player's manors. Types 1 and 2 are fights, lost and beaten off, and 3
// and 7 are expulsions by the guards; other types get a row with empty title and body.
class MessageListObject : public display::GroupObject {
public:
    void build() {
        uiMod::createMaskLayer({.parent = this, .alpha = 0.01});
        // The listener reads board_ when it is tapped, not now, which matters because board_ is
        // assigned by this very call.
        board_ = gameUiMod::createBoardBg(
            {.parent = Group(this), .closeListener = [this] { slideOut(Group(this), board_); }});
        imageMod::create(this, "text", 3, "text_hegemony_message", {HALF_W, 56});
        list_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = 200,
                                       .width = SCREEN_W,
                                       .height = 870,
                                       .horizontalScrollDisabled = true});
        empty_ = gameUiMod::createNullViewTips(this, 33);
        // Row pitch and first row are left at the loader's defaults, 170 and 80, so rows stand at
        // 80, 250, 420 and onwards. The list and the empty hint must exist before this, as the
        // callbacks use them.
        loader_ =
            std::make_unique<contestPages::PageLoader<ManorMessages>>(contestPages::PageLoader<ManorMessages>::Options{
                .list = list_,
                .askPage =
                    [this](const std::optional<WireId>& lastId, std::function<void(const ManorMessages&)> onPage,
                           std::function<void()> onFail) {
                        // The reply ends in the loader through a bare pointer, so it is bound to
                        // this dialog, which owns the loader. A refusal is shown first and then
                        // reported to the loader.
                        pvpMod::getOwnMessages(owned(this, std::move(onPage)), lastId,
                                               {.onRefusal = owned(this, [onFail](const Reply& refusal) {
                                                    netProtocol::showRefusal(refusal);
                                                    onFail();
                                                })});
                    },
                .addRow = [this](const ManorMessage& message, double rowY) { addRow(message, rowY); },
                .onCount = [this](std::size_t rows) { empty_->isVisible = rows == 0; }});
        slideIn(Group(this));
        loader_->loadFirst();
    }

private:
    Board board_;
    void release() override {
        // The loader goes first, as its destructor cancels the timer that turns the spinner inside
        // the list.
        loader_.reset();
        GroupObject::release();
    }

    // Draws one message around the row's centre: title and age above the line, what happened below
    // it. Fights also get a result picture and, if a battle was recorded, a button to replay it.
    void addRow(const ManorMessage& message, double rowY) {
        const int type = message.EventType.value_or(guardsExpulsion);
        const auto row = display::newGroup(list_->content(), {HALF_W, rowY});
        imageMod::create(row, "box", 3, "box_list");
        const bool isFight = type == 1 || type == 2;
        const std::string title = isFight                  ? "遭到" + message.AName + "的进攻"
                                  : type == 3 || type == 7 ? "遭到御林军征讨"
                                                           : "";
        uiMod::plainText(
            {.parent = row, .x = -270, .y = -45, .str = title, .size = 26, .color = 9, .anchor = Anchor::left});
        // The age is counted from the server's clock, the same one that the rest of the game logic
        // asks, and not from the device's.
        uiMod::plainText({.parent = row,
                          .x = 270,
                          .y = -45,
                          .str = common::simplifyShowTime(message.CreateTime, logicMod::getNowServerTime()),
                          .size = 24,
                          .color = 7,
                          .anchor = Anchor::right});
        imageMod::create(row, "other", 1, "line_4", {0, -15});
        // A beaten-off attack is the one case whose body carries a number, so it is built from two
        // coloured runs: the label and the count of guards lost from the message's extra data.
        if (type == 2) {
            uiMod::mulColorText({.parent = row,
                                 .x = -270,
                                 .y = 25,
                                 .strs = {"我方被击退侍卫 : ", std::to_string(message.Extra.DDeadNum)},
                                 .colors = {10, 9},
                                 .size = 24});
        } else {
            // Built once and shared by all rows. Type 2 is absent because the branch above has
            // dealt with it, and a type not found here leaves the body empty.
            static const std::map<int, std::string> bodies{{1, "你已经被驱逐出了山庄"},
                                                           {3, "受到弹劾而被御林军征讨，驱逐出了山庄。"},
                                                           {7, "霸占山庄过久被御林军讨伐，驱逐出了山庄。"}};
            const auto body = bodies.find(type);
            uiMod::plainText({.parent = row,
                              .x = -270,
                              .y = 25,
                              .str = body == bodies.end() ? "" : body->second,
                              .size = 24,
                              .color = 10,
                              .anchor = Anchor::left,
                              .width = 540});
        }
        // Expulsions have no winner and nothing to replay, so their row is complete here.
        if (!isFight) return;
        // Seen from the holder's side: type 1 drove him out and counts as lost, type 2 as won.
        imageMod::create(row, "other", 1, type == 1 ? "report_lose" : "report_win", {100, 20});
        // Without a battle id there is nothing to play, so the row keeps its result picture but
        // gets no button.
        if (message.BattleId.empty()) return;
        // The id is copied into the closure, because the message is a reference into the page and
        // the tap comes much later.
        myWidget::textButton({.parent = row,
                              .x = 230,
                              .y = 30,
                              .text = "播 放",
                              .size = 22,
                              .color1 = 2,
                              .scaleNum = 1.4,
                              .onRelease = [id = message.BattleId] { gameUiMod::showBattleDialog(id); }});
    }

    widget::ScrollView list_;
    Group empty_;
    std::unique_ptr<contestPages::PageLoader<ManorMessages>> loader_;
};

// One troop type in the form. The row list and the slider's callback share it, so it is held by
// shared pointer.
struct ReinforceRow {
    int discipleType = 0;
    // How many of the type are free at home: the slider's upper end and the number after the slash
    // in the label.
    std::int64_t discipleNum = 0;
    Slider slider;
    std::int64_t curValue = 0;
};

// The form for reinforcing the manor. Its totals are taken when it is built and do not follow
// later changes of the role data while it is open.
class ReinforcementObject : public display::GroupObject {
public:
    void build(ContestMap map) {
        map_ = std::move(map);
        board_ = gameUiMod::createBoardBg(
            {.parent = Group(this), .closeListener = [this] { slideOut(Group(this), board_); }});
        imageMod::create(this, "text", 1, "text_title_alliance_institute", {HALF_W, 56});
        const auto role = pvpMod::getPvpRoleData();
        // Missing troop data counts as no troops: the list stays empty, the total is 0 and the
        // grey button shows.
        const TroopMap home = role.HomeDisciple.value_or(ContestTroops{});
        manorTotal_ = pvpMod::totalDisciple(role.ManorDisciple.value_or(ContestTroops{}));
        homeTotal_ = pvpMod::totalDisciple(home);
        uiMod::plainText({.parent = this,
                          .x = HALF_W,
                          .y = 200,
                          .str = "山庄守军 : " + std::to_string(manorTotal_),
                          .size = 20,
                          .color = 6});
        uiMod::plainText({.parent = this,
                          .x = HALF_W,
                          .y = 250,
                          .str = "大本营空闲侍卫 : " + std::to_string(homeTotal_),
                          .size = 20,
                          .color = 6});
        const auto list = widget::newScrollView({.parent = this,
                                                 .left = 10,
                                                 .top = 300,
                                                 .width = SCREEN_W - 20,
                                                 .height = 700,
                                                 .topPadding = 15,
                                                 .bottomPadding = 10,
                                                 .horizontalScrollDisabled = true});
        // The position moves on only for a row that is drawn. Counts of 5, 0 and 3 give two rows,
        // at 80 and 250, with no gap for the empty type.
        double rowY = 80;
        for (const auto& [type, count] : home) {
            if (count <= 0) continue;
            addRow(list->content(), type, count, rowY);
            rowY += 170;
        }
        myWidget::textButton(
            {.parent = this, .x = 160, .y = SCREEN_H - 90, .text = "全   选", .onRelease = [this] { selectAll(); }});
        send_ = myWidget::textButton({.parent = this,
                                      .x = SCREEN_W - 160,
                                      .y = SCREEN_H - 90,
                                      .text = "增   援",
                                      .isRed = true,
                                      .onRelease = [this] { reinforce(); }});
        // Stands exactly where the red button stands and has no action; updateBtn shows one of the
        // two.
        sendGrey_ = myWidget::textButton(
            {.parent = this, .x = SCREEN_W - 160, .y = SCREEN_H - 90, .text = "增   援", .isGray = true});
        // Needs both buttons and both totals, so it comes after all of them.
        updateBtn();
        slideIn(Group(this));
    }

    void updateBtn() {
        // Sending takes a garrison already in the manor as well as free troops at home. With 0 in
        // the manor and 500 at home the button stays grey. What the sliders show plays no part; an
        // empty choice is caught in reinforce.
        const bool canSend = manorTotal_ > 0 && homeTotal_ > 0;
        send_->isVisible = canSend;
        sendGrey_->isVisible = !canSend;
    }

private:
    Board board_;
    void release() override {
        rows_.clear();
        map_ = nullptr;
        GroupObject::release();
    }

    // Adds one troop type with its slider and registers it in choice_ and rows_, the first for the
    // request and the second for selecting all.
    void addRow(const Group& content, int type, std::int64_t count, double rowY) {
        const auto row = display::newGroup(content, {(SCREEN_W - 20) / 2, rowY});
        imageMod::create(row, "box", 3, "box_list");
        imageMod::create(row, "other", 1, "line_4", {0, 0})->setWidth(600);
        headMod::newDiscipleIcon({.parent = row, .x = -220, .y = -10, .discipleType = type});
        // A type without a table entry gets a blank name, but can still be sent.
        const auto design = logicMod::getDiscipleCfg(type);
        uiMod::plainText({.parent = row,
                          .x = -150,
                          .y = -40,
                          .str = design ? design->Name : "",
                          .size = 28,
                          .color = 11,
                          .anchor = Anchor::left});
        const auto chosen = uiMod::plainText({.parent = row,
                                              .x = 270,
                                              .y = -40,
                                              .str = "0/" + std::to_string(count),
                                              .size = 24,
                                              .color = 7,
                                              .anchor = Anchor::right});
        // Gives the type its entry before the slider can report, so a row that is never touched
        // counts as 0.
        choice_[type] = 0;
        // The slider's callback runs long after this function has returned, so it shares the entry
        // instead of referring to a local.
        auto entry = std::make_shared<ReinforceRow>(ReinforceRow{.discipleType = type, .discipleNum = count});
        entry->slider = gameUiMod::createMySlider({.parent = row,
                                                   .x = 40,
                                                   .y = 35,
                                                   .minNum = 0,
                                                   .maxValue = count,
                                                   .barType = 1,
                                                   .updateUi = [this, entry, chosen](std::int64_t value) {
                                                       entry->curValue = value;
                                                       // Moving the slider to 30 of 120 makes this read
                                                       // "30/120".
                                                       chosen->setText(std::to_string(value) + "/" +
                                                                       std::to_string(entry->discipleNum));
                                                       // This is the value that reinforce sends; the label
                                                       // and the entry are for show.
                                                       choice_[entry->discipleType] = value;
                                                   }});
        rows_.push_back(entry);
    }

    // Flips between everything and nothing, whatever the sliders show at the time: if the last tap
    // selected all and one slider was then moved by hand, the next tap sets every row to 0.
    void selectAll() {
        isAll_ = !isAll_;
        // Goes through the sliders and does not write choice_, which is changed by their callbacks
        // alone.
        for (const auto& row : rows_) row->slider->setCurValue(isAll_ ? row->discipleNum : 0);
    }

    // Sends the chosen troops. The dialog stays open until a successful reply, which stores the
    // new numbers and closes it.
    void reinforce() {
        std::int64_t total = 0;
        for (const auto& [type, count] : choice_) total += count;
        // With every slider at 0 the player gets a hint and no request goes out. Choices of 0, 30
        // and 10 add up to 40 and pass.
        if (total == 0) return gameUiMod::showMsgPopup("请选择要增援的侍卫!");
        innAction::reinforce(owned(this,
                                   [this](const ReinforcementReply& reply) {
                                       gameUiMod::showMsgPopup("已成功增援!");
                                       // The reply brings the troops on both sides as they are
                                       // after the move, so they are stored as given and not
                                       // worked out from the choice.
                                       pvpMod::setPvpRoleData(
                                           {.ManorDisciple = reply.ManorDisciple, .HomeDisciple = reply.HomeDisciple});
                                       // The token's count is optional in the reply; when it is
                                       // absent, the shown stock is left alone.
                                       if (reply.RemainNum)
                                           goodsMod::updateItemNum(enums::goodsType::SPECIAL_ITEM, reinforceToken,
                                                                   *reply.RemainNum);
                                       slideOut(Group(this), board_);
                                   }),
                             TroopMap{choice_});
    }

    ContestMap map_;
    std::int64_t manorTotal_ = 0;
    std::int64_t homeTotal_ = 0;
    // Troop type to chosen number, with an entry for each row in the list, including those at 0.
    std::map<int, std::int64_t> choice_;
    std::vector<std::shared_ptr<ReinforceRow>> rows_;
    // What the last tap on the select button did: true after selecting everything. It starts
    // false, so the first tap selects.
    bool isAll_ = false;
    ImageButton send_, sendGrey_;
};

}  // namespace

namespace hegemonyMessageDialog {

Group create() {
    return display::make<MessageListObject>(globalGroup());
}

}  // namespace hegemonyMessageDialog

namespace hegemonyDiscipleDialog {

Group newView(const ContestMap& map) {
    return display::make<ReinforcementObject>(globalGroup(), map);
}

}  // namespace hegemonyDiscipleDialog
