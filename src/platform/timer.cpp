/*
 * Runs delayed, repeating and per-frame actions from one map of timers, in which a handle is just
 * an id to look up. `after` and `every` are built on `times`, which, like `repeatWhile` and
 * `everyFrame`, ends in `start`. `beginFrame` must come before `fireDue` in a frame, since it
 * moves on the frame counter that makes newly started timers eligible. Both firing passes gather
 * handles and look each up again in `fire`, so an action may cancel or pause timers still waiting
 * in the same pass.
 */
#include "platform/timer.h"

#include <algorithm>
#include <map>
#include <vector>

#include "base/fault.h"
#include "platform/clock.h"

namespace timer {
namespace {

// Sixty sixtieths of a second must make a whole one, whatever the rounding.
constexpr Millis tolerance{1e-3};

struct Timer {
    Owner owner;
    Millis interval{};
    /// Answers whether to go on.
    std::function<bool(Millis elapsed)> action;
    bool isFrameCallback = false;
    bool isExempt = false;
    bool isPaused = false;
    /// While paused, the time that is left.
    Millis due{};
    std::uint64_t startFrame = 0;
};

struct State {
    // Ids only grow, so walking the map gives the timers in order of creation.
    std::map<std::uint64_t, std::shared_ptr<Timer>> timers;
    std::uint64_t lastId = 0;
    std::uint64_t frame = 0;
};

State& state() {
    static auto* instance = new State;
    return *instance;
}

std::shared_ptr<Timer> find(Handle handle) {
    const auto found = state().timers.find(handle.id);
    return found == state().timers.end() ? nullptr : found->second;
}

// The id is raised before use, so the first is 1 and 0 stays the empty handle.
Handle start(Timer timer) {
    timer.due = deviceClock::uptime() + timer.interval;
    timer.startFrame = state().frame;
    state().timers[++state().lastId] = std::make_shared<Timer>(std::move(timer));
    return {state().lastId};
}

/// The handles are gathered first because an action may start and cancel timers.
template <class Test>
std::vector<Handle> select(Test test) {
    std::vector<Handle> handles;
    for (const auto& [id, timer] : state().timers) {
        if (test(*timer)) handles.push_back({id});
    }
    return handles;
}

// The shared pointer keeps the action alive while it runs, even if it cancels its own timer.
void fire(Handle handle, Millis elapsed) {
    const auto timer = find(handle);
    if (!timer || timer->isPaused) return;
    const auto held = timer->owner.hold();
    if (!timer->owner.isAlive()) return cancel(handle);

    const Millis now = deviceClock::uptime();
    // Moved on before the action, so that a pause inside it measures the time to the next firing.
    // With an interval of 100 and due at 1000, firing at 1030 gives 1100; firing at 1250 gives
    // 1350, and the missed firings are dropped.
    timer->due += timer->interval;
    if (timer->due <= now) timer->due = now + timer->interval;
    fault::guard("timer", [&] {
        if (!timer->action(elapsed)) cancel(handle);
    });
}

}  // namespace

Handle after(Owner owner, Millis delay, std::function<void()> action) {
    return times(std::move(owner), delay, 1, [action = std::move(action)](int) {
        if (action) action();
    });
}

Handle every(Owner owner, Millis interval, std::function<void()> action) {
    return times(std::move(owner), interval, 0, [action = std::move(action)](int) { action(); });
}

Handle repeatWhile(Owner owner, Millis interval, std::function<bool()> action) {
    return start({std::move(owner), interval, [action = std::move(action)](Millis) { return action(); }});
}

Handle times(Owner owner, Millis interval, int count, std::function<void(int)> action) {
    // Foretells the id that `start` will give, so no other timer may be started in between.
    const Handle own{state().lastId + 1};
    return start({std::move(owner), interval, [=, action = std::move(action), fired = 0](Millis) mutable {
                      // Cancelled before its last action, which thus finds the timer already
                      // inactive. `fired` is at least 1 here, so a count of 0 never matches.
                      if (++fired == count) cancel(own);
                      action(fired);
                      return true;
                  }});
}

Handle everyFrame(Owner owner, std::function<void(Millis)> action) {
    auto goOn = [action = std::move(action)](Millis elapsed) {
        action(elapsed);
        return true;
    };
    return start({.owner = std::move(owner), .action = std::move(goOn), .isFrameCallback = true, .isExempt = true});
}

void cancel(Handle handle) {
    // What the action captured is destroyed only once the map is whole again.
    const auto held = find(handle);
    state().timers.erase(handle.id);
}

// Due at 5000 and paused at 4200, it keeps 800; resumed at 9000, it is due at 9800. A second pause
// changes nothing.
void pause(Handle handle) {
    const auto timer = find(handle);
    if (timer && !std::exchange(timer->isPaused, true)) timer->due -= deviceClock::uptime();
}

void resume(Handle handle) {
    const auto timer = find(handle);
    if (timer && std::exchange(timer->isPaused, false)) timer->due += deviceClock::uptime();
}

bool isActive(Handle handle) {
    const auto timer = find(handle);
    // An owner may have gone since `beginFrame` last swept the map.
    return timer && timer->owner.isAlive();
}

Handle exempt(Handle handle) {
    if (const auto timer = find(handle)) timer->isExempt = true;
    return handle;
}

void cancelAll() {
    for (const Handle handle : select([](const Timer& timer) { return !timer.isExempt; })) cancel(handle);
}

void beginFrame() {
    ++state().frame;
    for (const Handle handle : select([](const Timer& timer) { return !timer.owner.isAlive(); })) cancel(handle);
}

void fireDue() {
    const Millis now = deviceClock::uptime() + tolerance;
    auto due = select([&](const Timer& timer) {
        return !timer.isFrameCallback && !timer.isPaused && timer.startFrame < state().frame && timer.due <= now;
    });
    // No action has run since the gathering, so every handle is still found. Being stable, the
    // sort leaves equal times in order of creation.
    std::ranges::stable_sort(due, {}, [](Handle handle) { return find(handle)->due; });
    for (const Handle handle : due) fire(handle, {});
}

void runFrameCallbacks(Millis elapsed) {
    for (const Handle handle : select([](const Timer& timer) { return timer.isFrameCallback; })) fire(handle, elapsed);
}

std::size_t count() {
    return select([](const Timer& timer) { return timer.owner.isAlive(); }).size();
}

void reset() {
    // Takes exempt timers too. The map is emptied before the actions are destroyed, and ids go on
    // counting, so an old handle never matches a new timer.
    std::exchange(state().timers, {});
}

}  // namespace timer
