#pragma once

#include <cstdint>
#include <functional>

#include "base/time.h"
#include "platform/owner.h"

/// A timer fires at most once a frame and never catches up. Timers due together fire by due time, then by creation.
/// A timer never fires in the frame that started it, nor after its owner is removed.
namespace timer {

struct Handle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

Handle after(Owner owner, Millis delay, std::function<void()> action);
Handle every(Owner owner, Millis interval, std::function<void()> action);
/// Fires every `interval` until `action` answers false.
Handle repeatWhile(Owner owner, Millis interval, std::function<bool()> action);
/// Fires `count` times, for ever when that is 0 or less, and passes the number of the firing, from 1.
Handle times(Owner owner, Millis interval, int count, std::function<void(int)> action);

/// Runs every frame, after the tweens, with the time since the last frame. `cancelAll` spares it.
Handle everyFrame(Owner owner, std::function<void(Millis elapsed)> action);

/// These ignore a handle that is empty or has ended.
void cancel(Handle handle);
void pause(Handle handle);
void resume(Handle handle);
bool isActive(Handle handle);

/// Makes `cancelAll` spare the timer.
Handle exempt(Handle handle);
void cancelAll();

/// For the engine's frame.
void beginFrame();
void fireDue();
void runFrameCallbacks(Millis elapsed);
std::size_t count();
void reset();

}  // namespace timer
