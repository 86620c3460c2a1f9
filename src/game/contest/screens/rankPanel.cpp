/*
 * Slides a panel up from below the screen and back down, counts down to the contest's end on
 * shared ticks, and keeps the replies behind two popups. slideIn creates the countdowns, so a
 * panel has none before that call and none after release. Ticks, timers and replies run later than
 * the call that set them up, so what they need is captured in shared pointers or handles.
 */
#include "game/contest/screens/rankPanel.h"

#include "core/common/dates.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/model/pvpRequests.h"
#include "game/contest/screens/rankPopups.h"
#include "game/rules/numberText.h"
#include "game/rules/tableLookups.h"
#include "platform/timer.h"
#include "platform/tween.h"

namespace rankPanel {
namespace {

constexpr Millis slideTime = 300ms;

}  // namespace

bool EndCountdowns::count(const Text& value, std::function<void()> onOver) {
    const auto& end = pvpMod::getEndTime();
    // An empty end time counts as no seconds left. With 2 left, the first two ticks show 1 and 0,
    // and the third removes itself and calls onOver.
    auto left = std::make_shared<std::int64_t>(end.empty() ? 0 : common::dateToSec(end) - logicMod::getNowServerTime());
    if (*left <= 0) return false;
    // The id is known only once add returns, so the callback reads it through a shared pointer
    // that is filled afterwards.
    auto tick = std::make_shared<ContestTasks::Tick>(0);
    *tick = tasks_->add([value, left, tick, tasks = tasks_, onOver = std::move(onOver)] {
        if (--*left >= 0) return value->setText(logicMod::transSecond(*left));
        tasks->remove(*tick);
        if (onOver) onOver();
    });
    ticks_.push_back(*tick);
    return true;
}

void EndCountdowns::stop() {
    if (tasks_) {
        for (auto tick : ticks_) tasks_->remove(tick);
    }
    ticks_.clear();
}

void PanelObject::slideIn(ContestTaskList tasks) {
    countdowns_ = std::make_unique<EndCountdowns>(std::move(tasks));
    y = SCREEN_H;
    tween::to(Group(this), {.time = slideTime, .y = 0});
}

void PanelObject::closeSelf() {
    // A second call during the slide would start another tween and another removal.
    if (isClosing_) return;
    isClosing_ = true;
    tween::to(Group(this),
              {.time = slideTime, .y = SCREEN_H, .onComplete = [self = Group(this)] { display::remove(self); }});
}

void PanelObject::release() {
    countdowns_.reset();
    GroupObject::release();
}

void AskedOnce::showContributions(display::DisplayObject* owner) {
    if (contributions_) {
        timer::after(owner, 1ms, [rows = contributions_] { rankPopups::showContributions(*rows); });
        return;
    }
    pvpMod::getCurrentDonate(owned(owner, [this](const ContestRankings& reply) {
        contributions_ = std::make_shared<const std::vector<ContestStanding>>(reply.ContributionsLeaderboard);
        rankPopups::showContributions(*contributions_);
    }));
}

void AskedOnce::showAwards(display::DisplayObject* owner, const std::string& title, bool isAlliance) {
    // The list is kept whatever isAlliance says, so the flag counts only until the first reply has
    // come.
    if (awards_) {
        timer::after(owner, 10ms, [title, tiers = awards_] { rankPopups::showRankAwards(title, *tiers); });
        return;
    }
    pvpMod::getAwardList(owned(owner,
                               [this, title](const ContestAwards& reply) {
                                   awards_ = std::make_shared<const std::vector<ContestAwardTier>>(reply.AwardList);
                                   rankPopups::showRankAwards(title, *awards_);
                               }),
                         isAlliance);
}

}  // namespace rankPanel
