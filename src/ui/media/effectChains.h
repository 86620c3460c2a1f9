#pragma once

#include "platform/display.h"
#include "platform/easing.h"

/// Canned chains of tweens. Cancelling a chain's tag, or removing its object, stops it without its listener.
namespace animations {

using Listener = std::function<void()>;

struct WiggleOptions {
    std::string tag;
    Millis addTime{};
    Listener listener;
};
/// Wiggles a chest.
void apply1(const Object& target, const WiggleOptions& options = {});

struct PopInOptions {
    Millis delay{};
    /// The end of the pop-in cancels every tween with this tag, so give each popup its own.
    std::string tag = "apply3";
    Listener listener;
};
/// Pops in from nothing.
void apply3(const Object& target, const PopInOptions& options = {});

struct StampOptions {
    /// What shakes at the impact; the target itself when empty.
    Object parent;
    Millis delay{};
    std::string tag;
    double scaleNum = 1;
    double beginScale = 3;
    double beginAlpha = 0;
    Millis beginTime = 150ms;
    easing::Curve beginEasing = easing::inExpo;
    bool notBeginEasing = false;
    std::optional<double> rotation;
    double shakeRange = 5;
    /// Milliseconds, up to 40, taken off each 50 ms step of the shake.
    double accelerate = 0;
    /// At the impact.
    Listener midListener;
    Listener listener;
};
/// Stamps down like a seal.
void apply8(const Object& target, const StampOptions& options = {});

struct SlideInOptions {
    Millis delay = 100ms;
    Millis time = 300ms;
    /// -1 comes from beyond the left edge, anything else from beyond the right.
    int xSimbol = -1;
    std::optional<double> birthX;
    easing::Curve transition = easing::inQuart;
    std::string tag;
    Listener listener;
};
/// Slides in to where it stands now.
void apply21(const Object& target, const SlideInOptions& options = {});

struct JoltOptions {
    Millis time = 40ms;
    Millis delay{};
    /// Runs after the first.
    int loop = 1;
    double range = 5;
    /// Cancelling it during the delay does not prevent the start.
    std::string tag;
    Listener listener;
};
/// Jolts as under a blow.
void apply22(const Object& target, const JoltOptions& options = {});

inline constexpr const char* tipMoveTag = "fightEffect";

struct TipMoveOptions {
    Object effectGroup;
    Object starGroup;
    Millis delay{};
    double x = -200;
    /// When given, the tip also shrinks and fades on its way out.
    std::optional<double> y;
    Listener listener;
};
/// A tip flies in from the right, waits, and leaves towards (x, y).
void tipMove(const TipMoveOptions& options);

}  // namespace animations
