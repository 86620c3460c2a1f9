#pragma once

#include <cstdint>

#include "base/time.h"

/// The device's clocks. They stand still within a frame.
namespace deviceClock {

/// The time that the program has spent running, not counting while it was suspended.
Millis uptime();

/// The processor time that this thread has taken, which the virtual clock does not move and other programs disturb
/// little: what a bound on work is measured in.
Millis processorTime();

/// Seconds since 1970.
std::int64_t now();
double preciseNow();

/// From here on the date is `secondsSince1970` plus whatever time the frames are told has passed.
void useVirtual(double secondsSince1970);
/// Lets the virtual date move on without the program running, as during a suspension.
void skip(Millis span);

/// For the engine's frame.
void advance(Millis elapsed);

}  // namespace deviceClock
