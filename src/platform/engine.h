#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/time.h"
#include "platform/display.h"

/// The frame loop. Display objects, timers and tweens work without `openWindow`, which is how tests use them.
namespace engine {

inline constexpr Millis frameTime{1000.0 / 60};

/// False, with the reason on the standard error, when there is no display to open it on.
bool openWindow(const std::string& title);

/// Runs frames on the real clock until `quit`.
void run();

/// One frame without its drawing: input, network completions, timers, tweens, frame callbacks.
void step(Millis elapsed = frameTime);
/// As many frames as fit into `span`.
void stepFor(Millis span);
/// Counts the frames stepped, so that work can be spread over them.
std::uint64_t frameNumber();

/// Draws the stage: into the window, or without one into a picture of the design screen's size. Answers whether it
/// drew: a frame that would show just what the window shows already (the same draws of the same pixels at the same
/// size) is walked but not drawn, so that a still screen costs a phone no rasterising and no presenting.
bool draw();
/// The whole screen, or one object within its bounds on a transparent ground. Nothing when drawing is impossible.
std::optional<display::Pixels> capture(const Object& object = {});
bool saveCapture(const std::string& file, const Object& object = {});

void quit();
bool isQuitting();
bool isSuspended();
/// Follows the suspend and resume events. No time passes for a suspended program.
void setSuspended(bool isSuspended);

/// The design points between the window's left edge and the design screen's.
double bandWidth();

/// Removes every object, scene, timer, tween and listener, and closes the window.
void shutDown();

}  // namespace engine
