#pragma once

#include <functional>
#include <map>
#include <memory>

/// The contest scene's one-second ticks, into which the map, the bars, the boxes and the panels put their countdowns.
/// Each pass calls the ticks present when it starts, skipping those removed before their turn.
class ContestTasks {
public:
    using Tick = int;

    Tick add(std::function<void()> tick);
    void remove(Tick& tick);
    bool has(Tick tick) const { return ticks_.contains(tick); }
    std::size_t size() const { return ticks_.size(); }
    void run();
    void clear() { ticks_.clear(); }

private:
    std::map<Tick, std::function<void()>> ticks_;
    Tick next_ = 1;
};

using ContestTaskList = std::shared_ptr<ContestTasks>;
