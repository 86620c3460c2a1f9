/*
 * Plays a list of tweens by recursion: each step's `onComplete` calls `chain` with the rest, until
 * the list is empty and `onEnd` runs.
 */
#include "ui/media/chain.h"

namespace animations {

void chain(const Object& target, Steps steps, const std::string& tag, std::function<void()> onEnd) {
    if (steps.empty()) return notify(onEnd);
    tween::Options first = std::move(steps.front());
    steps.erase(steps.begin());
    first.tag = tag;
    // A cancelled step never completes, so the rest and `onEnd` go with it.
    first.onComplete = [target, tag, own = first.onComplete, rest = std::move(steps), onEnd = std::move(onEnd)] {
        notify(own);
        chain(target, rest, tag, onEnd);
    };
    tween::to(target, std::move(first));
}

Steps repeated(const Steps& steps, int count) {
    Steps all = steps;
    for (int run = 1; run < count; ++run) all.insert(all.end(), steps.begin(), steps.end());
    return all;
}

void notify(const std::function<void()>& listener) {
    if (listener) listener();
}

}  // namespace animations
