/*
 * Hands out rising numbers as keys of an ordered map, and runs a pass over a copy of those keys,
 * so that an action may add or remove ticks while the pass is going on.
 */
#include "game/contest/screens/contestTasks.h"

#include <vector>

ContestTasks::Tick ContestTasks::add(std::function<void()> tick) {
    ticks_.emplace(next_, std::move(tick));
    return next_++;
}

// Zeroes the caller's handle as well, so a second call with it erases nothing: numbers start at 1.
void ContestTasks::remove(Tick& tick) {
    ticks_.erase(tick);
    tick = 0;
}

void ContestTasks::run() {
    std::vector<Tick> due;
    due.reserve(ticks_.size());
    for (const auto& [tick, action] : ticks_) due.push_back(tick);
    for (const Tick tick : due) {
        const auto found = ticks_.find(tick);
        if (found == ticks_.end()) continue;
        const auto action = found->second;  // the tick may remove itself
        action();
    }
}
