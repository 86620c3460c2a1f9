/*
 * Keeps two job lists in a sliding drawer and shows at most one of them at a time. updateElement
 * turns the current marches and upgrades into jobs, hands them to their lists and then runs the
 * checks that settle finished ones. A list matches jobs to rows by id, so rows survive between
 * calls and mostly just get new times. Opening and closing go through slideDrawer, where isOpen_
 * holds the goal and isSliding_ lasts until the tween arrives. Whether the drawer is folded is
 * also saved in the local config.
 */
#include "game/hud/screens/queueBox.h"

#include <fmt/format.h>

#include "core/storage/gLocalConfig.h"
#include "game/hud/model/deadlines.h"
#include "game/hud/model/ownMarches.h"
#include "game/hud/screens/hudParts.h"
#include "game/hud/screens/queueRow.h"
#include "game/role/model/queueLimits.h"
#include "game/rules/buildingMod.h"
#include "game/rules/rounding.h"
#include "game/world/model/marchRtUtils.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"

namespace hud {
namespace {

constexpr double boxTop = 196;
constexpr double listHeight = 200;
constexpr double listPadding = 8;
constexpr double tabWidth = 99;
// Just right of the list, so a drawer folded to x = -queueWidth still shows its tabs, centred at
// 49.5.
constexpr double tabX = queueWidth + tabWidth / 2;

}  // namespace

/// Rows keep the order in which their jobs were first listed.
class QueueList : public display::GroupObject {
public:
    struct Job {
        std::string id;
        /// When it changes, the row is built anew in its place.
        int state = 0;
        // Called only when a row is built, not on each update.
        std::function<QueueRowLook()> look;
        // Empty for a job without a timer; the time of its row is then left untouched.
        std::optional<ownMarches::Progress> progress;
    };

    void build(const char* emptyText) {
        uiMod::anchored(imageMod::create(this, "box", 1, "box_world_queue"), Anchor::topLeft);
        emptyNote_ = uiMod::plainText(
            {.parent = this, .x = queueWidth / 2, .y = listHeight / 2, .str = emptyText, .size = 22, .color = 2});
        view_ = widget::newScrollView({.parent = this,
                                       .left = 0,
                                       .top = listPadding,
                                       .width = queueWidth,
                                       .height = listHeight - 2 * listPadding,
                                       .horizontalScrollDisabled = true});
    }

    // Rows of ended jobs go first, then each job gets its row, then the rows close up. Jobs with
    // the same id would share one row and count once.
    void showJobs(const std::vector<Job>& jobs) {
        std::erase_if(entries_, [&jobs](const Entry& entry) {
            const bool isOver = std::ranges::find(jobs, entry.id, &Job::id) == jobs.end();
            // Erasing the entry drops only the handle, so the row has to be taken off the display
            // as well.
            if (isOver) entry.row->removeSelf();
            return isOver;
        });
        for (const auto& job : jobs) {
            const auto row = rowFor(job);
            if (job.progress) row->resetTime(job.progress->remaining, job.progress->total);
        }
        layOut();
    }

    int getQueueNum() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        std::string id;
        int state = 0;
        Shared<QueueRow> row;
    };

    Shared<QueueRow> rowFor(const Job& job) {
        const auto found = std::ranges::find(entries_, job.id, &Entry::id);
        auto& entry = found != entries_.end() ? *found : entries_.emplace_back(Entry{job.id});
        // A new entry has no row yet, which forces a build even when the job's state is 0, the
        // entry's default.
        if (!entry.row || entry.state != job.state) {
            display::remove(entry.row);
            entry.row = display::make<QueueRow>(view_->content(), job.look());
            entry.state = job.state;
        }
        return entry.row;
    }

    void layOut() {
        double bottom = 0;
        for (const auto& entry : entries_) {
            entry.row->y = bottom + queueRowHeight / 2;
            bottom += queueRowHeight;
        }
        // exchange returns the former height, so only a list that has shrunk jumps to the top; it
        // could otherwise stay scrolled past its new end.
        if (std::exchange(height_, bottom) > bottom) view_->scrollTo(widget::Edge::top, 0ms);
        view_->setScrollHeight(bottom);
        emptyNote_->isVisible = entries_.empty();
    }

    widget::ScrollView view_;
    Text emptyNote_;
    std::vector<Entry> entries_;
    double height_ = 0;
};

void QueueBox::build() {
    swallowInput();
    drawer_ = display::newGroup(this, {-queueWidth, boxTop});
    marches_ = addTab(36, "world_fight_walking", "当前没有出战队列。");
    upgrades_ = addTab(100, "build_queue_hammer", "当前没有建筑队列。");
    // An empty handle matches neither list, so both start hidden.
    showOnly({});
}

// Two buttons share one place. The drawer's own opens the list; the second belongs to the list, so
// it shows and hides with it, and it collapses the drawer.
QueueBox::Tab QueueBox::addTab(double tabY, const char* icon, const char* emptyText) {
    const auto button = myWidget::createButton(
        {.parent = drawer_, .x = tabX, .y = tabY, .defaultFile = "btn_world_queue", .overFile = "btn_world_queue"});
    imageMod::create(drawer_, "icon", 1, icon, {tabX - 25, tabY})->setScale(0.86);
    const auto counter =
        uiMod::strokeText({.parent = drawer_, .x = tabX + 18, .y = tabY, .size = 19, .color1 = 1, .color2 = 12});

    const auto list = display::make<QueueList>(drawer_, emptyText);
    button->onRelease = [this, list] { timer::after(this, 1ms, [this, list] { open(list); }); };
    myWidget::createButton(
        {.parent = list, .x = tabX, .y = tabY, .defaultFile = "btn_world_queue_over", .onRelease = [this] {
             collapse();
         }});
    imageMod::create(list, "other", 1, "arrow_2", {tabX - 4, tabY});
    return {list, counter};
}

void QueueBox::updateElement() {
    using logicMod::QueueKind;
    // While an answer is pending the march list stays as it is; the upgrades and the counters
    // still go on.
    if (!marchCheck_.isAsking()) updateMarches();
    updateUpgrades();

    const auto count = [](const Tab& tab, QueueKind kind) {
        tab.counter->setText(fmt::format("{}/{}", tab.list->getQueueNum(), logicMod::getQueueLimit(kind)));
    };
    count(marches_, QueueKind::fightRecord);
    count(upgrades_, QueueKind::build);
}

void QueueBox::updateMarches() {
    std::vector<QueueList::Job> jobs;
    for (const auto& march : rtUtils::fightRecord::getFightRecordByUseQueue(true)) {
        // The status serves as the state, so a march that turns back gets a new row with the text
        // and button that fit.
        jobs.push_back({march->Id.text(), static_cast<int>(march->Status), [march] { return marchRowLook(march); }});
        if (ownMarches::isTimed(march->Status)) jobs.back().progress = ownMarches::progressOf(*march);
    }
    marches_.list->showJobs(jobs);
    ownMarches::settleNext(marchCheck_);
}

void QueueBox::updateUpgrades() {
    std::vector<QueueList::Job> jobs;
    for (const auto& building : timedJobs::upgradingBuildings()) {
        // The total is that of the next level: a building at level 4 is measured against the time
        // for level 5. Where no time is known, the total is 0.
        const auto total =
            buildingMod::getBuildingLevelUpTime(building->BuildingType, logicMod::plusOne(building->Level));
        jobs.push_back({std::to_string(building->Position), building->BuildingType,
                        [building] { return buildRowLook(*building); },
                        ownMarches::Progress{deadlines::secondsLeft(building->UpgradeEndTime), total.value_or(0)}});
    }
    upgrades_.list->showJobs(jobs);
    pollUpgrades_();
}

void QueueBox::doEffect(bool slideOut) {
    // Folded, the box moves 99 + 100 = 199 to the left. A drawer in motion counts as open, since
    // part of it may still stick out.
    if (slideOut) return slideX(this, -(tabWidth + 100 + (isOpen_ || isSliding_ ? queueWidth : 0)));
    // It comes back to its folded place, whatever it showed before.
    tween::cancel(drawer_);
    drawer_->x = -queueWidth;
    // The forced folding is saved too, so the config agrees with the drawer.
    if (isOpen_) {
        isOpen_ = false;
        gLocalConfig::data.isHideFight = true;
        gLocalConfig::save();
    }
    // Cleared by hand, because the tween whose completion would clear it has just been cancelled.
    isSliding_ = false;
    showOnly({});
    slideX(this, 0);
}

void QueueBox::open(const Shared<QueueList>& list) {
    // Holds only while the drawer is closing, when a tap is ignored. While it opens, or once it is
    // open, a tap on the other tab just swaps the list.
    if (!isOpen_ && isSliding_) return;
    showOnly(list);
    if (!isOpen_) slideDrawer(true);
}

void QueueBox::collapse() {
    if (isOpen_ && !isSliding_) slideDrawer(false);
}

void QueueBox::slideDrawer(bool isOpening) {
    // Set to the goal at once, so arrive can tell from it which way the drawer went.
    isOpen_ = isOpening;
    isSliding_ = true;
    gLocalConfig::data.isHideFight = !isOpening;
    gLocalConfig::save();

    const auto arrive = [this] {
        isSliding_ = false;
        // A closing drawer keeps its list visible until it has arrived.
        if (!isOpen_) showOnly({});
    };
    tween::to(drawer_,
              {.time = 400ms, .x = isOpening ? 0 : -queueWidth, .easing = easing::inCubic, .onComplete = arrive});
}

void QueueBox::showOnly(const Shared<QueueList>& list) {
    marches_.list->isVisible = marches_.list == list;
    upgrades_.list->isVisible = upgrades_.list == list;
}

}  // namespace hud
