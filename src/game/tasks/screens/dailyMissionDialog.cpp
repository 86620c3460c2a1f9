/*
 * Builds the daily tasks tab: small tabs for the rows of tasks, each with a page of task cards and
 * a bonus box for the row as a whole. Cards and boxes read their state from taskMod and the task
 * records whenever they update. Claims go out through taskMod::submitTask, and the claiming widget
 * shows its own stamp on the reply. Task events reach the tab, which passes them to the pages
 * built so far and refreshes the counts on the small tabs.
 */
#include <fmt/format.h>

#include <map>

#include "core/event/listening.h"
#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/common/dialogParts.h"
#include "game/common/headCards.h"
#include "game/common/smallWidgets.h"
#include "game/tasks/model/events.h"
#include "game/tasks/screens/missionTabs.h"
#include "game/tasks/screens/taskJump.h"
#include "game/tasks/screens/taskParts.h"
#include "ui/media/effectChains.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/effectScrollView.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/smallTabPanel.h"

namespace dailyMissionDialog {
namespace {

using enums::taskStatus;
using enums::taskBusinessType::DAILY;

constexpr int lockedTip = 28;
constexpr double smallTabsY = 160;
constexpr double bonusY = 268;
constexpr double listTop = 346;
constexpr double firstCardY = 100;
constexpr double cardPitch = 160;
constexpr double listEndRoom = 30;
constexpr double cardHeight = 150;
constexpr double textLeft = -160;
constexpr double rightX = 200;
constexpr double awardPitch = 125;
constexpr int reachedColor = 7;
constexpr int shortColor = 9;

/// The bar of a pair, with or without the task's picture, over its awards; laid out about the screen's centre.
Group detailBlock(const Group& parent, ProgressPair pair, const TaskRow* task, const std::vector<AwardTriple>& awards) {
    const auto block = display::newGroup(parent);
    double y = HALF_H - 150;
    // Cards pass their task, the row bonus passes null. The picture and text take 50 of height, so
    // without them the bar and awards move up by that much and the bar starts 100 further left.
    if (task) {
        headMod::newDailyTaskIcon(block, task->ImgId, {HALF_W - 200, y + 10});
        uiMod::plainText({.parent = block,
                          .x = HALF_W - 130,
                          .y = y - 10,
                          .str = task->TaskComment,
                          .size = 21,
                          .color = dialogParts::headingColor,
                          .anchor = Anchor::left,
                          .width = 360});
        y += 50;
    }
    const double left = task ? HALF_W - 130 : HALF_W - 230;
    dialogParts::addLabel(block, {left, y}, "进度: ", 22);
    taskParts::addProgressBar(block, {left + 70, y}, pair.current, pair.target, taskParts::BarText::doneOrCount);
    taskParts::addAwardItems(block, y + 50, awards, awardPitch);
    return block;
}

Image addStamp(const Group& parent, Point place) {
    return imageMod::create(parent, "other", 1, "award_got", place);
}

/// A daily task: its picture, text and progress, with a go button, a claim chest or the stamp of its claim.
class DailyCard : public display::GroupObject {
public:
    // The record is kept, not just its values, because update and the go button read it again
    // later.
    void build(const Row<TaskRecord>& task, const Ref<const TaskRow>& design) {
        task_ = task;
        row_ = design;
        uiMod::createRegularNinePatchImage({.parent = this, .width = 600, .height = cardHeight});
        headMod::newDailyTaskIcon(this, row_->ImgId, {-222, 0});
        uiMod::plainText({.parent = this,
                          .x = textLeft,
                          .y = -30,
                          .str = row_->TaskComment,
                          .size = 21,
                          .color = dialogParts::headingColor,
                          .anchor = Anchor::left,
                          .width = 270});
        dialogParts::addLabel(this, {textLeft, 22}, "进度: ", 22);
        status_ = dialogParts::addLabel(this, {textLeft + 66, 22}, "", 22);
        taskParts::addDetailButton(this, {268, -44}, [this] { openDetail(); });
        update();
    }

    void update() {
        // All that depends on the status sits in action_, so replacing the group clears the old
        // button, chest or stamp in one go. The status text is outside it and is only rewritten.
        display::remove(std::exchange(action_, {}));
        action_ = display::newGroup(this, {rightX, 12});
        switch (task_->Status) {
            // COMPLETE is finished with the award still to claim, and gets the chest; DONE is
            // already claimed, and gets the stamp.
            case taskStatus::COMPLETE:
                status_->setText("已完成");
                uiMod::setNewFontColorId(status_, reachedColor);
                chest_ = gameUiMod2::awardBoxClick(
                    {.parent = action_, .reduction = true, .finishListener = [this] { claim(); }});
                break;
            case taskStatus::DONE:
                status_->setText("已完成");
                uiMod::setNewFontColorId(status_, reachedColor);
                addStamp(action_, {});
                break;
            // Every other status counts as unfinished. Only the first progress pair is shown, even
            // if the task has several.
            default: {
                const auto pair = firstPair();
                status_->setText(fmt::format("{} / {}", pair.current, pair.target));
                uiMod::setNewFontColorId(status_, shortColor);
                myWidget::textButton(
                    {.parent = action_, .text = "立即前往", .size = 22, .scaleNum = 1.4, .onRelease = [this] {
                         taskMod::taskConvert(DAILY, *task_);
                     }});
            }
        }
    }

private:
    // A task without progress pairs reads as a default pair, so front is not called on an empty
    // list.
    ProgressPair firstPair() const { return task_->CProgress.empty() ? ProgressPair{} : task_->CProgress.front(); }

    void claim() {
        // Played at the tap, before the reply is in.
        musicMod::play(sounds::reward);
        // Swaps the chest for an animated stamp in the present action_ group, without a full
        // update.
        const auto claimed = [this](const taskMod::ClaimReply&) {
            display::remove(chest_);
            animations::apply8(addStamp(action_, {}));
        };
        // A task is claimed by its id, while the bonus of a row is claimed by the row number. The
        // listener uses this card, so it is tied to it through owned.
        taskMod::submitTask(DAILY, {.id = task_->Id, .listener = owned(this, claimed)});
    }

    void openDetail() {
        // The card lies in the content of a scroll view, so its parent is not the page. Climbing
        // to the nearest TabContent places the detail over the page, where it does not scroll with
        // the cards.
        auto tab = parent();
        while (tab && !tab.as<tabPanel::TabContent>()) tab = tab->parent();
        const auto block = detailBlock(tab, firstPair(), row_.get(), row_->Award);
        taskParts::showDetail(tab, row_->TaskName, block);
    }

    Row<TaskRecord> task_;
    Ref<const TaskRow> row_;
    Text status_;
    Group action_;
    ChestButton chest_;
};

/// The extra award of a row, once enough of its tasks are done.
class RowBonus : public display::GroupObject {
public:
    // The chest and the stamp share one place and are both made here; update then decides which of
    // them is visible, so it must come last.
    void build(int row) {
        row_ = row;
        setPosition(HALF_W, bonusY);
        uiMod::createRegularNinePatchImage({.parent = this, .y = 8, .width = 600, .height = 130});
        imageMod::create(this, "uncompressed", 1, "box_mission_top_1", {0, -40});
        uiMod::plainText({.parent = this, .y = -40, .str = "完成下列任务可获得额外奖励", .size = 21, .color = 4});
        taskParts::addDetailButton(this, {130, 24}, [this] { openDetail(); });
        chest_ = gameUiMod2::awardBoxClick(
            {.parent = this, .x = 230, .y = 8, .reduction = true, .finishListener = [this] { claim(); }});
        stamp_ = addStamp(this, {230, 8});
        update();
    }

    void update() {
        display::remove(std::exchange(bar_, {}));
        bar_ = display::newGroup(this);
        const int needed = taskMod::getDailyTaskRowCompleteNeedNum(row_);
        const int finished = taskMod::getDailyTaskRowCompleteNum(row_);
        // A claimed row shows a full bar whatever the present count: with 5 needed and 3 counted,
        // the bar gets 5 of 5.
        const bool isClaimed = taskMod::getDailyTaskAwardStat(row_) == 1;
        taskParts::addProgressBar(bar_, {-270, 24}, isClaimed ? needed : finished, needed,
                                  taskParts::BarText::doneOrCount);
        // Claimed shows the stamp, enough finished tasks show the chest, and too few show neither.
        chest_->isVisible = !isClaimed && finished >= needed;
        stamp_->isVisible = isClaimed;
    }

private:
    void claim() {
        // Changes just the chest and the stamp; the bar keeps its value until the next update.
        const auto claimed = [this](const taskMod::ClaimReply&) {
            chest_->isVisible = false;
            stamp_->isVisible = true;
            animations::apply8(stamp_);
        };
        taskMod::submitTask(DAILY, {.row = row_, .listener = owned(this, claimed)});
    }

    void openDetail() {
        const auto design = getSetting::TcDailyTaskRow.at(row_);
        // A row without a design entry opens no detail.
        if (!design) return;
        const ProgressPair pair{taskMod::getDailyTaskRowCompleteNum(row_), design->NeedCompleteNum};
        // The page is the direct parent of this box, so no climb as in the card is needed.
        const auto tab = parent();
        taskParts::showDetail(tab, design->Comment, detailBlock(tab, pair, nullptr, design->Award));
    }

    int row_ = 0;
    Group bar_;
    ChestButton chest_;
    Image stamp_;
};

// One row's page. Its cards, keyed by task id, and its bonus are public because the tab updates
// them when a task event arrives.
class RowPage : public tabPanel::TabContent {
public:
    std::map<std::string, Shared<DailyCard>> cards;
    Shared<RowBonus> bonus;

    void build(int row) {
        addList(listTop, listEndRoom);
        // Holds the place of the next card throughout. After three cards it is 100 + 3 * 160 =
        // 580, and the scroll height becomes 580 - 160 + 75 = 495, the lower edge of the last
        // card. Without cards it is 0.
        double y = firstCardY;
        for (const auto& task : taskModel::getDailyTaskData()) {
            const auto design = taskMod::getTaskCfg(DAILY, *task);
            // Tasks without a design entry are left out, as are those of other rows.
            if (!design || design->RowId != row) continue;
            const auto card = display::make<DailyCard>(scrollView->content(), task, design);
            card->setPosition(HALF_W, y);
            scrollView->insertInto(card);
            cards[task->Id] = card;
            y += cardPitch;
        }
        // The list's padding is the room under the last card.
        scrollView->setScrollHeight(y > firstCardY ? y - cardPitch + cardHeight / 2 : 0);
        // A child of the page rather than of the scroll view, so it stays in place while the cards
        // move.
        bonus = display::make<RowBonus>(this, row);
    }
};

// Holds the small tabs, the pages made so far and the event listeners. Below the unlock level it
// shows a notice instead and makes none of these.
class DailyTasksTab : public tabPanel::TabContent {
public:
    void build() {
        const int unlockLevel = getSettingMod::getEnvCfg("DailyTaskUnlockRoleLevel", 0);
        if (runtime::data::Role.RoleLevel < unlockLevel) {
            gameUiMod::createNullViewTips(this, lockedTip, SCREEN_CENTER, std::to_string(unlockLevel));
            return;
        }
        smallTabPanel = smallTabPanel::createSmallTabGroup(
            {.parent = this, .tabCfg = {{"发   展"}, {"战   斗"}, {"联   盟"}, {"特   权"}}, .topPadding = smallTabsY});
        // Rows count from 1, and stop at the shorter of the design table and dailyTaskRows.
        for (int row = 1; row <= getSetting::TcDailyTaskRow.size() && row <= dailyTaskRows; ++row) {
            smallTabPanel->addCreateFunc(row, [this, row](const Group& parent) -> Group {
                // The page is kept in pages_ as well as handed to the panel, so that the listeners
                // can find it by row.
                return pages_[row] = display::make<RowPage>(parent, row);
            });
        }
        // The create functions have to be registered before a tab is shown, since they make its
        // page.
        smallTabPanel->showTabContent(1);
        refreshRedBall();
        const Owner owner = listening_.start(this);
        eventManager::addEventListener(events::taskGetAward, owner,
                                       [this](const events::TaskChange& event) { taskGetAwardListener(event); });
        eventManager::addEventListener(events::taskAchieve, owner,
                                       [this](const events::TaskChange& event) { taskAchieveListener(event); });
    }

    void refreshRedBall() {
        const auto counts = taskMod::getDailyTaskFinishNum();
        // byRow starts at 0 where the tabs start at 1, so tab 1 shows byRow[0].
        for (int row = 1; row <= smallTabPanel->tabCount(); ++row)
            smallTabPanel->setRoundNum(row, counts.byRow[row - 1]);
    }

    void taskGetAwardListener(const events::TaskChange& event) {
        // Only the counts need work here, because the card or bonus that made the claim changes
        // itself in its own reply.
        if (event.taskType == DAILY) refreshRedBall();
    }

    void taskAchieveListener(const events::TaskChange& event) {
        if (event.taskType != DAILY) return;
        // Pages not made yet are not in the map and need nothing, as they read the current state
        // when built. The id is looked up in each page, and the bonus is updated even where no
        // card matches.
        for (const auto& [row, page] : pages_) {
            if (const auto card = page->cards.find(event.id); card != page->cards.end()) card->second->update();
            page->bonus->update();
        }
        refreshRedBall();
    }

    // Ends the listening begun in build, so that events no longer reach a tab that has been taken
    // away.
    void removeTab() override { listening_.stop(); }

private:
    std::map<int, Shared<RowPage>> pages_;
    eventManager::Listening listening_;
};

}  // namespace

Group create(const Group& parent) {
    return display::make<DailyTasksTab>(parent);
}

}  // namespace dailyMissionDialog
