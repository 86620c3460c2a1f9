#pragma once

#include "ui/media/effectChains.h"

/// The less common chains. None takes a tag.
namespace animations {

struct BounceOptions {
    Millis time = 400ms;
    Millis delay = 500ms;
    Listener listener;
};
/// Drops in from above and bounces.
void apply2(const Object& target, const BounceOptions& options = {});
/// Slides in from the right, fading in.
void apply15(const Object& target, const BounceOptions& options = {});
/// Wobbles and fades out.
void apply16(const Object& target, const BounceOptions& options = {});

struct CornerDropOptions {
    Millis time = 500ms;
    Millis delay = 500ms;
    double birthX = 400;
    double birthY = -500;
    Listener listener;
};
/// Drops in from a corner, growing, and bounces.
void apply20(const Object& target, const CornerDropOptions& options = {});

/// Hops and falls.
void apply4(const Object& target, const Listener& listener = {}, Millis listenerDelay = {});

/// A banner crosses the screen and rests on its way for `delay`. They differ in where; `apply5_2` goes leftwards.
void apply5(const Object& target, Millis delay = {}, const Listener& listener = {});
void apply5_1(const Object& target, Millis delay = {}, const Listener& listener = {});
void apply5_2(const Object& target, Millis delay = {}, const Listener& listener = {});
void apply5_3(const Object& target, Millis delay = {}, const Listener& listener = {});

/// Rises and vanishes; pops, holds and rises. Both end at the y that the object had when either was first used on it.
void apply6(const Object& target, Millis delay = {}, const Listener& listener = {});
void apply7(const Object& target, const Listener& listener = {});

/// Bounces as if pressed.
void apply9(const Object& target, const Listener& listener = {});
/// Swells and fades.
void apply10(const Object& target, const Listener& listener = {});
/// The group's first child flashes behind its second, which grows and fades.
void apply11(const Group& target, const Listener& listener = {});
/// Rises slowly.
void apply12(const Object& target, double moveY, const Listener& listener = {});

struct GrowOptions {
    double moveY = 0;
    Millis time = 1s;
    Millis delay{};
    double defxScale = 0.1;
    Listener listener;
};
/// Grows while rising, and is gone.
void apply13(const Object& target, const GrowOptions& options);

/// Pops and vanishes.
void apply14(const Object& target, const Listener& listener = {});
/// Fades in, and is gone.
void apply17(const Object& target, const Listener& listener = {});

struct ShakeOptions {
    Millis time = 40ms;
    Millis delay{};
    /// Runs after the first.
    int loop = 1;
    Listener listener;
};
/// Shakes sideways.
void apply18(const Object& target, const ShakeOptions& options = {});
/// Shakes sideways and swells.
void apply19(const Object& target, const ShakeOptions& options = {});

}  // namespace animations
