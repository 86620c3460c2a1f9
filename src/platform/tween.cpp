/*
 * Changes properties of display objects over time. `to` and `from` add a tween to one list ordered
 * by id, and `advanceAll` moves each live one on by the device clock once per call. Cancelling
 * only marks a tween as over. The memory is released at the end of `advanceAll`, so a callback may
 * cancel tweens, even its own, or make new ones while the list is being walked.
 */
#include "platform/tween.h"

#include <algorithm>
#include <vector>

#include "base/fault.h"
#include "platform/clock.h"
#include "platform/tweenWatch.h"

namespace tween {
namespace {

std::function<void()> emptyTagListener;
StartListener startListener;

using display::DisplayObject;

// Lets a tween start or end on a frame whose time falls short of it by a rounding error.
constexpr Millis tolerance{1e-3};

struct Property {
    std::optional<double> Options::*option;
    double (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, double);
};

// The field is a template argument so that the lambdas capture nothing and can turn into plain
// function pointers.
template <double DisplayObject::*field>
constexpr Property plain(std::optional<double> Options::*option) {
    return {option, [](const DisplayObject& object) { return object.*field; },
            [](DisplayObject& object, double value) { object.*field = value; }};
}

// The order matters. `scale` comes before `xScale` and `yScale`, so the single ones are set later
// in each frame and win: `scale` 2 with `xScale` 1 ends at 1 across and 2 down.
constexpr Property properties[] = {
    plain<&DisplayObject::x>(&Options::x),
    plain<&DisplayObject::y>(&Options::y),
    plain<&DisplayObject::xScale>(&Options::scale),
    plain<&DisplayObject::yScale>(&Options::scale),
    plain<&DisplayObject::xScale>(&Options::xScale),
    plain<&DisplayObject::yScale>(&Options::yScale),
    plain<&DisplayObject::rotation>(&Options::rotation),
    plain<&DisplayObject::maskX>(&Options::maskX),
    plain<&DisplayObject::maskY>(&Options::maskY),
    plain<&DisplayObject::maskScaleX>(&Options::maskScaleX),
    plain<&DisplayObject::maskScaleY>(&Options::maskScaleY),
    plain<&DisplayObject::maskRotation>(&Options::maskRotation),
    {&Options::alpha, [](const DisplayObject& object) { return object.alpha; },
     [](DisplayObject& object, double value) { object.alpha = std::clamp(value, 0.0, 1.0); }},
    {&Options::width, [](const DisplayObject& object) { return object.width(); },
     [](DisplayObject& object, double value) { object.setWidth(value); }},
    {&Options::height, [](const DisplayObject& object) { return object.height(); },
     [](DisplayObject& object, double value) { object.setHeight(value); }},
};

struct Track {
    const Property* property;
    double from;
    double to;
};

struct Tween {
    std::uint64_t id;
    Object object;
    Options options;
    /// When the present iteration starts.
    Millis start;
    std::vector<Track> tracks;
    bool hasStarted = false;
    bool isPaused = false;
    bool isOver = false;

    // A removed object ends its tweens too, without `onComplete`.
    bool isLive() const { return !isOver && !object->isRemoved(); }
};

/// In the order of their ids. Ended ones stay until the frame's sweep, so that callbacks may cancel freely.
std::vector<std::unique_ptr<Tween>>& tweens() {
    // Never destroyed, so no callback is torn down while the program exits. Each tween has its own
    // allocation, so references to it hold when the list grows.
    static auto* instance = new std::vector<std::unique_ptr<Tween>>;
    return *instance;
}

Tween* find(Handle handle) {
    // The binary search needs rising ids, which `make` ensures by counting up and appending. Ids
    // start at 1, so an empty handle finds nothing.
    const auto found = std::ranges::lower_bound(tweens(), handle.id, {}, &Tween::id);
    return found != tweens().end() && (*found)->id == handle.id ? found->get() : nullptr;
}

std::vector<Track> tracksOf(const DisplayObject& object, const Options& options) {
    std::vector<Track> tracks;
    for (const auto& property : properties) {
        const auto& target = options.*property.option;
        if (!target) continue;
        const double present = property.get(object);
        tracks.push_back({&property, present, options.delta ? present + *target : *target});
    }
    return tracks;
}

template <class... Arguments>
void call(const std::function<void(Arguments...)>& callback, Arguments... arguments) {
    if (callback) fault::guard("tween", [&] { callback(arguments...); });
}

void advance(Tween& tween, Millis now) {
    const Options& options = tween.options;
    if (now + tolerance < tween.start) return;
    // Happens once, not for each iteration. `onStart` runs before the starting values are read, so
    // it can still set them, and it may cancel the tween. Tracks that `from` has filled are kept.
    if (!std::exchange(tween.hasStarted, true)) {
        call(options.onStart);
        if (!tween.isLive()) return;
        if (tween.tracks.empty()) tween.tracks = tracksOf(*tween.object, options);
    }

    const bool isAtEnd = now + tolerance >= tween.start + options.time;
    // The check for the end comes first, so a time of 0 is never divided by. The lower bound of 0
    // covers a frame that the tolerance let in slightly early. 125 ms into 500 gives 0.25 to the
    // easing.
    const double share = options.easing(isAtEnd ? 1 : std::max(0.0, (now - tween.start) / options.time));
    for (const auto& track : tween.tracks) track.property->set(*tween.object, std::lerp(track.from, track.to, share));
    call(options.onUpdate, share);
    if (!isAtEnd || !tween.isLive()) return;

    if (options.iterations == 1) {
        // Marked before the callback, so `isRunning` is already false inside `onComplete`.
        tween.isOver = true;
        call(options.onComplete);
        return;
    }
    // With 3 iterations the count goes 3, 2, 1: two calls of `onRepeat`, then `onComplete`. A
    // count of 0 or less is left alone and never reaches 1.
    if (options.iterations > 1) --tween.options.iterations;
    // Keeps the rhythm when a frame comes late: with 100 ms from 0, a frame at 110 starts the next
    // run at 100. After a long stall, at 350, it starts at 250, so missed runs are dropped and not
    // caught up one by one.
    tween.start = std::max(tween.start + options.time, now - options.time);
    call(options.onRepeat);
}

template <class Change>
void forObject(const Object& object, Change change) {
    for (const auto& tween : tweens()) {
        if (tween->object == object) change(*tween);
    }
}

template <class Change>
void forTag(std::string_view tag, Change change) {
    for (const auto& tween : tweens()) {
        // Without the check for an empty tag, cancelling no tag would end every untagged tween.
        if (!tag.empty() && tween->options.tag == tag) change(*tween);
    }
}

void end(Tween& tween) {
    tween.isOver = true;
}

Tween* make(const Object& object, Options options, bool isFrom) {
    static std::uint64_t lastId = 0;
    if (!display::exists(object)) return nullptr;
    if (startListener) startListener(object, options, isFrom);
    const Millis start = deviceClock::uptime() + options.delay;
    tweens().push_back(std::make_unique<Tween>(Tween{++lastId, object, std::move(options), start}));
    return tweens().back().get();
}

}  // namespace

Handle to(const Object& object, Options options) {
    const Tween* tween = make(object, std::move(options), false);
    return tween ? Handle{tween->id} : Handle{};
}

Handle from(const Object& object, Options options) {
    Tween* tween = make(object, std::move(options), true);
    if (tween) {
        // Filling the tracks now, not after the delay, keeps the present values as the goal. With
        // x at 100 and a `delta` of -30, the object jumps to 70 at once and later returns to 100.
        tween->tracks = tracksOf(*object, tween->options);
        for (auto& track : tween->tracks) {
            std::swap(track.from, track.to);
            track.property->set(*object, track.from);
        }
    }
    return tween ? Handle{tween->id} : Handle{};
}

void cancel(Handle handle) {
    if (Tween* tween = find(handle)) end(*tween);
}

void cancel(const Object& object) {
    forObject(object, end);
}

void setStartListener(StartListener listener) {
    startListener = std::move(listener);
}

void setEmptyTagListener(std::function<void()> listener) {
    emptyTagListener = std::move(listener);
}

void cancelTag(std::string_view tag) {
    if (tag.empty() && emptyTagListener) emptyTagListener();
    forTag(tag, end);
}

void cancelAll() {
    for (const auto& tween : tweens()) end(*tween);
}

void setPaused(Handle handle, bool isPaused) {
    if (Tween* tween = find(handle)) tween->isPaused = isPaused;
}

void setPaused(const Object& object, bool isPaused) {
    forObject(object, [=](Tween& tween) { tween.isPaused = isPaused; });
}

bool isRunning(Handle handle) {
    const Tween* tween = find(handle);
    return tween && tween->isLive();
}

void advanceAll(Millis elapsed) {
    auto& all = tweens();
    const Millis now = deviceClock::uptime();
    // Tweens made by callbacks lie beyond `known` and wait for the next call. An index survives
    // the list's growth, where an iterator might not.
    for (std::size_t index = 0, known = all.size(); index < known; ++index) {
        Tween& tween = *all[index];
        if (!tween.isLive()) continue;
        if (tween.isPaused) {
            // Moving the start along with the clock freezes the progress: 200 ms into a tween, a
            // pause of 48 ms leaves it 200 ms in. A pause during the delay stretches the delay
            // likewise.
            tween.start += elapsed;
        } else {
            advance(tween, now);
        }
    }

    // Destroying a callback may run any code, so it waits until the list is whole again.
    std::vector<std::unique_ptr<Tween>> ended;
    for (auto& tween : all) {
        if (!tween->isLive()) ended.push_back(std::move(tween));
    }
    // Keeps the remaining order, on which `find` depends. The ended tweens are destroyed after
    // this, when the function returns.
    std::erase(all, nullptr);
}

std::size_t count() {
    return std::ranges::count_if(tweens(), &Tween::isLive);
}

}  // namespace tween
