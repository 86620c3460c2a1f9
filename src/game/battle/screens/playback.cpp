/*
 * Runs the tweens and timers of a replay at one shared speed. Tweens carry a tag and timers are
 * recorded in a list, which is how cancelBattleAnimation finds them all.
 */
#include "game/battle/screens/playback.h"

#include "platform/timer.h"

namespace battleUiUtils {
namespace {

double playMultiple = 1;
std::vector<timer::Handle> pendingTimers;

}  // namespace

double getPlayMultiple() {
    return playMultiple;
}

void setPlayMultiple(double multiple) {
    playMultiple = std::clamp(multiple, 0.5, 2.0);
}

// At a multiple of 2, 300 ms become 150 ms; at 0.5 they become 600 ms.
Millis paced(Millis time) {
    return time / playMultiple;
}

// Starts one step and calls itself with the rest when that ends, so a new speed takes hold from
// the next step.
void animate(const Object& target, animations::Steps steps, std::function<void()> onEnd) {
    if (steps.empty()) return animations::notify(onEnd);
    tween::Options first = std::move(steps.front());
    steps.erase(steps.begin());
    first.time = paced(first.time);
    first.delay = paced(first.delay);
    animations::chain(target, {first}, playbackTag,
                      [target, rest = std::move(steps), onEnd = std::move(onEnd)] { animate(target, rest, onEnd); });
}

void after(Owner owner, Millis delay, std::function<void()> action) {
    // Forgets timers that have run, or the list would grow throughout a fight.
    std::erase_if(pendingTimers, [](timer::Handle handle) { return !timer::isActive(handle); });
    pendingTimers.push_back(timer::after(std::move(owner), paced(delay), std::move(action)));
}

void cancelBattleAnimation() {
    tween::cancelTag(playbackTag);
    for (const auto handle : std::exchange(pendingTimers, {})) timer::cancel(handle);
}

}  // namespace battleUiUtils
