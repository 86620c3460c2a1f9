/*
 * Shows the armies under way as rows, each with a progress bar, a line of text and buttons to
 * inspect, speed up or recall its march. updateList makes one row per unfinished record. Rows
 * whose status counts down then read their record again every second, redraw themselves and report
 * through onChange. The tab answers by rebuilding the list when a record has gone, and refreshes
 * the badges in either case. Leaving the tab cancels the timers of the rows.
 */
#include "game/battle/screens/missionArmiesDialog.h"

#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/battle/model/missionOrders.h"
#include "game/battle/screens/missionDetails.h"
#include "game/common/costDialog.h"
#include "game/rules/numberText.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/discipleStrength.h"
#include "game/services/model/serviceArithmetic.h"
#include "game/world/model/marchArithmetic.h"
#include "game/world/model/marchRtUtils.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/listShadows.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/progressBars.h"

using enum enums::fightStatus;

namespace missionArmiesDialog {
namespace {

constexpr Bounds listBounds{10, 200, SCREEN_W - 10, 1070};
// Distance between row centres; the plates are 152 high, which leaves a gap of 13.
constexpr double rowPitch = 165;
// Counted from the middle of the row, since updateList places a row by its centre.
constexpr double textLeft = -170;

// These two statuses do not count down: the row shows a fixed text, offers the return and runs no
// timer.
bool isGarrison(const FightRecord& march) {
    return march.Status == STAND_BY || march.Status == DEFEND;
}

// Every status that is not named here, such as RETURN, takes return.png.
std::string iconOf(const FightRecord& march) {
    if (march.Status == MARCH) return "attack.png";
    if (march.Status == COLLECT) return "collect.png";
    return isGarrison(march) ? "defense.png" : "return.png";
}

// Without both a name and a level the title falls back to the scouting wording. Only a resource
// target gets its place added: X 12 and Y 34 append "  (12.34)".
std::string titleOf(const FightRecord& march) {
    // No target has level 0: a record without its level reads 0.
    const bool isNamed = !march.TargetName.empty() && march.TargetLv > 0;
    const std::string title = isNamed ? fmt::format("{}LV.{}", march.TargetName, march.TargetLv) : "侦察部队";
    if (march.TargetType != enums::atkTargetType::RESOURCE) return title;
    return fmt::format("{}  ({}.{})", title, march.TargetX, march.TargetY);
}

// Share of the bar to fill, from 0 to 1. A gathering is measured from its start to its end,
// anything else against the travel time to the target. With 200 seconds in all and 50 left, 150
// have passed and the share is 0.75.
double elapsedShare(const FightRecord& march) {
    const auto whole = march.Status == COLLECT ? common::dateToSec(march.EndTime) - common::dateToSec(march.StartTime)
                                               : logicMod::getTravelTime(march.TargetX, march.TargetY);
    // More time left than the whole would give a negative value, so it is held at 0.
    const auto elapsed = std::max<std::int64_t>(whole - serverClock::secondsUntil(march.EndTime), 0);
    if (elapsed == 0) return 0;
    // Comes before the division and also catches a whole of 0 or less, so the divisor below is
    // above 0.
    if (isGarrison(march) || elapsed >= whole) return 1;
    return static_cast<double>(elapsed) / static_cast<double>(whole);
}

// Gathering shows a percentage, with 0 when none can be told, and a garrison shows a fixed text.
// The rest count down to EndTime.
std::string progressText(const FightRecord& march) {
    if (march.Status == COLLECT) return fmt::format("采集:{}%", logicMod::getCollectStaus(march).value_or(0));
    if (march.Status == STAND_BY) return "待命中…";
    if (march.Status == DEFEND) return "防御中…";
    const auto left = logicMod::transSecond(serverClock::secondsUntil(march.EndTime));
    return (march.Status == RETURN ? "返回时间:" : "抵达时间:") + left;
}

class MissionRow : public display::GroupObject {
public:
    /// The march has changed its status, or has gone.
    display::Callback<void(bool hasGone)> onChange{this};

    // updateStatus has to come last, because it fills the bar and the text and switches the
    // buttons that are made here.
    void build(Row<FightRecord> march) {
        march_ = std::move(march);
        uiMod::createRegularNinePatchImage({.parent = this, .width = 604, .height = 152});
        uiMod::plainText({.parent = this,
                          .x = textLeft,
                          .y = -30,
                          .str = titleOf(*march_),
                          .size = 24,
                          .color = 10,
                          .anchor = Anchor::left});
        bar_ = gameUiMod::createCutProgressBar(
            {.parent = this, .x = textLeft, .y = 26, .barType = 5, .barName = "bar_blue"});
        progress_ = uiMod::strokeText({.parent = this, .x = bar_->boundsInParent().center().x, .y = 26, .size = 18});
        addButton("btn_army_info", 145, [this] { showDetails(*march_); });
        // Shares its place with the return button; updateStatus shows exactly one of the two.
        finishButton_ = addButton("btn_mission_finish", 235, [this] { offerFinish(); });
        returnButton_ = addButton("btn_mission_return", 235, [this] { offerReturn(); });
        updateStatus();
    }

    // Public so that removeTab can reach it; updateStatus also calls it before it starts another
    // timer.
    void stopTimer() { timer::cancel(timer_); }

private:
    Object addButton(const std::string& picture, double buttonX, std::function<void()> onRelease) {
        return myWidget::createButton(
            {.parent = this, .x = buttonX, .y = 22, .defaultFile = picture, .onRelease = std::move(onRelease)});
    }

    // Brings everything that depends on the status in line with march_. It runs on building, when
    // tick sees another status, and as the callback given to sendHome. Clearing isBusy_ here lets
    // the finish be offered again.
    void updateStatus() {
        status_ = march_->Status;
        isBusy_ = false;
        display::remove(icon_);
        icon_ = display::newImage(this, "assets/unpack/icon/task/" + iconOf(*march_), {-232, 0});
        // Every army but a gathering or garrisoned one is offered the finish; only a march or a return is then sent.
        returnButton_->isVisible = status_ == COLLECT || isGarrison(*march_);
        finishButton_->isVisible = !returnButton_->isVisible;
        showProgress();
        // Cancelling first keeps a row to one timer at most, and leaves a garrison with none.
        stopTimer();
        if (status_ == MARCH || status_ == GO_DEFEND || status_ == COLLECT || status_ == RETURN) {
            timer_ = timer::every(this, 1s, [this] { tick(); });
        }
    }

    void showProgress() {
        bar_->setBarScale(elapsedShare(*march_));
        progress_->setText(progressText(*march_));
    }

    // Reads the record again by its id. The new status is compared with status_, the one on
    // display, because march_ has just been replaced.
    void tick() {
        const auto current = logicMod::getFightRecordData(march_->Id);
        // Reporting the loss rebuilds the list and removes this very row, so nothing may follow it
        // here.
        if (!current) return onChange(true);
        march_ = current;
        // With the same status only the bar and the text move on; the buttons and isBusy_ stay as
        // they are.
        if (march_->Status == status_) return showProgress();
        updateStatus();
        onChange(false);
    }

    // The same action is used twice: at once when nothing is lost by leaving, or after the player
    // has agreed.
    void offerReturn() {
        auto send = owned(this, [this] { missionOrders::sendHome(march_, owned(this, [this] { updateStatus(); })); });
        // An army without a gathering share counts as 100 and leaves at once, while a share of 60
        // asks first.
        if (logicMod::getCollectStaus(*march_).value_or(100) >= 100) return send();
        gameUiMod::showConfirmDialog(
            {.title = "返 回 主 城", .content = "当前部队尚未完成采集,是否返回？", .okListener = send});
    }

    // Once a finish has gone through to done, isBusy_ keeps the dialog from opening again until
    // updateStatus clears it.
    void offerFinish() {
        if (isBusy_) return;
        const auto done = owned(this, [this] {
            isBusy_ = true;
            onChange(false);
        });
        // The price is worked out when the dialog opens. The march and its status are captured at
        // that moment too, so a tick that replaces march_ while the dialog is open does not alter
        // what is sent.
        gameUiMod::showCostGameGoldDialog(
            {.costNum = logicMod::getProduceCostGameGold(common::dateToSec(march_->EndTime)),
             .title = "加   速",
             .desc = "是否确认加速？",
             .okListener = [march = march_, quoted = march_->Status, done] {
                 missionOrders::finishForIngots(march, quoted, done);
             }});
    }

    Row<FightRecord> march_;
    /// The one that the row shows.
    enums::fightStatus status_{};
    /// From a finish until the row shows its outcome.
    bool isBusy_ = false;
    timer::Handle timer_;
    Image icon_;
    ProgressBar bar_;
    StrokeText progress_;
    Object finishButton_;
    Object returnButton_;
};

}  // namespace

void MissionArmiesObject::build() {
    scrollView = myWidget::customScrollView({.parent = this,
                                             .left = listBounds.xMin,
                                             .top = listBounds.yMin,
                                             .width = listBounds.width(),
                                             .height = listBounds.height(),
                                             .horizontalScrollDisabled = true});
    myWidget::addListShadows(scrollView);
    updateList();
}

// Builds every row anew. A finished march is skipped before rowY moves on, so it leaves no gap:
// centres fall at 80, 245, 410 and so on.
void MissionArmiesObject::updateList() {
    scrollView->content()->removeChildren();
    double rowY = 80;
    for (const auto& march : rtUtils::fightRecord::getAllFightRecord()) {
        if (march->Status == DONE) continue;
        const auto row = display::make<MissionRow>(scrollView->content(), march);
        row->setPosition(listBounds.width() / 2, rowY);
        row->onChange = [this](bool hasGone) {
            if (hasGone) updateList();
            updateRedBallPoint();
        };
        scrollView->insertInto(row);
        rowY += rowPitch;
    }
}

void MissionArmiesObject::updateRedBallPoint() {
    const auto host = panel();
    // Badges are set only when the tab sits in a panel that has a third tab.
    if (!host || host->tabCount() < 3) return;
    host->setRoundNum(2, rtUtils::fightRecord::getFightRecordNum());
    host->setRoundNum(3, discipleMod::getCureDiscipleNum());
}

// Only the timers end here; the rows stay in the list. Children of other types are passed over.
void MissionArmiesObject::removeTab() {
    for (const auto& child : scrollView->content()->children()) {
        if (const auto row = child.as<MissionRow>()) row->stopTimer();
    }
}

}  // namespace missionArmiesDialog
