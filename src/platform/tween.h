#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/easing.h"

/// A tween dies with its object. Cancelling, from anywhere, never completes it.
namespace tween {

struct Options {
    Millis time = 500ms;
    /// The starting values are read when the delay is over.
    Millis delay{};
    std::optional<double> x;
    std::optional<double> y;
    /// Both `xScale` and `yScale`.
    std::optional<double> scale;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> maskX;
    std::optional<double> maskY;
    std::optional<double> maskScaleX;
    std::optional<double> maskScaleY;
    std::optional<double> maskRotation;
    /// The values are added to the starting ones.
    bool delta = false;
    /// 0 or less is for ever.
    int iterations = 1;
    easing::Curve easing = easing::linear;
    std::string tag;
    std::function<void()> onStart;
    /// Each frame, with the eased share of the way: for tweening anything else.
    std::function<void(double)> onUpdate;
    std::function<void()> onRepeat;
    std::function<void()> onComplete;
};

struct Handle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

/// Nothing happens for an object that is empty or removed.
Handle to(const Object& object, Options options);
/// Jumps to the given values, and tweens back to the present ones.
Handle from(const Object& object, Options options);

/// An empty handle, tag or object cancels nothing.
void cancel(Handle handle);
void cancel(const Object& object);
void cancelTag(std::string_view tag);
void cancelAll();

void setPaused(Handle handle, bool isPaused);
void setPaused(const Object& object, bool isPaused);
bool isRunning(Handle handle);

/// For the engine's frame.
void advanceAll(Millis elapsed);
std::size_t count();

}  // namespace tween
