/*
 * Drops one banner at a time from the top of the screen for achievement stages that have been
 * reached. Positions are queued, and a one-second poll starts the chain once a map scene is
 * current and no guide is showing. From then on the tween callbacks carry it: drop in, stamp the
 * badge, slide away, take the next. A position stays at the front of the queue while its banner is
 * up, so a queue that is not empty already has a poll or a banner at work.
 */
#include "game/tasks/screens/achievementBanner.h"

#include <fmt/format.h>

#include <deque>

#include "core/hooks.h"
#include "game/alliance/model/allianceMod.h"
#include "game/common/mapScenes.h"
#include "game/common/model/celebrate.h"
#include "game/tasks/model/achievementMod.h"
#include "game/tasks/model/guideMod.h"
#include "game/tasks/screens/taskJump.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/media/objectEffects.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/labels.h"

namespace achievementMod {
namespace {

constexpr double hiddenY = -300;
constexpr double shownY = -30;
constexpr Point describePlace{382, 116};

std::deque<int> waiting;
timer::Handle poll;
Group banner;

bool canInterrupt() {
    const auto& scene = scenes::currentName();
    return !guideMod::isShowing() &&
           (scene == mapScenes::home || scene == mapScenes::world || scene == allianceMod::mapSceneName);
}

Group createBanner(const AchievementRow& stage) {
    auto group = display::newGroup(globalGroup(), {0, hiddenY});
    uiMod::anchored(imageMod::create(group, "uncompressed", 1, "achievement_box", {HALF_W, 0}), Anchor::top);
    uiMod::plainText(
        {.parent = group, .x = describePlace.x, .y = describePlace.y, .str = stage.Describe, .size = 18, .color = 2});

    const auto tapArea = display::newTouchArea(group, {HALF_W, 60}, {300, 160});
    tapArea->onTouch([] {});
    // Only the first tap counts: the flag lives in the mutable lambda, so further taps on the same
    // banner do not open the tab again.
    tapArea->onTap([group, wasTapped = false]() mutable {
        if (!std::exchange(wasTapped, true)) timer::after(group, 10ms, goto_);
    });
    return group;
}

void stampBadge(const Group& parent, const AchievementRow& stage) {
    const Point place{stage.OffsetX + 5, stage.OffsetY + 25};
    const auto name = fmt::format("ach_{}_", stage.Id);
    const auto& counts = getAchievementNum();
    // The last stage of a type has an animated sprite as its badge; the others, and the shadow of
    // both kinds, use the still image with suffix 1.
    const bool isLastStage = counts.contains(stage.Type) && counts.at(stage.Type).lastId == stage.Id;

    const Object badge = isLastStage ? Object(sprNewMod::playSprite(parent, name, place, {.time = 1s}))
                                     : Object(imageMod::create(parent, "text", 2, name + "1", place));
    const auto shadow = imageMod::create(parent, "text", 2, name + "1", {place.x + 5, place.y});
    musicMod::play(sounds::levelUp);
    animations::shadowStampEffect(badge, {.targetShadow = shadow, .scaleNum = 1.2});
}

void showNext();

// Holds the banner for 1.5 seconds, then moves it back above the screen. The front must be popped
// before showNext runs, or the same stage would be announced again.
void slideAway() {
    const auto onGone = [] {
        display::remove(std::exchange(banner, {}));
        waiting.pop_front();
        showNext();
    };
    tween::to(banner,
              {.time = 400ms, .delay = 1500ms, .y = hiddenY, .easing = easing::inOutBack, .onComplete = onGone});
}

// Positions for which no stage is found are dropped first, so they cannot block those behind them.
// The map and guide test is not repeated between two banners.
void showNext() {
    while (!waiting.empty() && !getStageAt(waiting.front())) waiting.pop_front();
    if (waiting.empty()) return;

    const auto stage = getStageAt(waiting.front());
    markAnnounced(waiting.front());
    banner = createBanner(*stage);
    const auto onArrival = [stage] {
        stampBadge(banner, *stage);
        slideAway();
    };
    tween::to(banner, {.time = 600ms, .y = shownY, .easing = easing::inCubic, .onComplete = onArrival});
}

}  // namespace

void show(int position) {
    waiting.push_back(position);
    // With an earlier entry still queued, the running poll or banner chain will reach this one; a
    // second poll would start a second chain.
    if (waiting.size() > 1) return;
    poll = timer::repeatWhile(noOwner, 1s, [] {
        // True keeps the poll going for another second, false ends it.
        if (!canInterrupt()) return true;
        showNext();
        return false;
    });
}

void goto_() {
    taskMod::showMissionTab(taskMod::MissionTab::achievements);
}

void clean() {
    waiting.clear();
    timer::cancel(poll);
    display::remove(std::exchange(banner, {}));
}

}  // namespace achievementMod

const hookWiring::Answer answer{[] {
    celebrate::achievement = achievementMod::show;
    celebrate::dropAchievements = achievementMod::clean;
}};
