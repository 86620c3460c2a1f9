#pragma once

#include "ui/media/effectChains.h"

/// Effects that give life to an object that the caller already has.
namespace animations {

/// Squeezes a tapped object, and keeps all input from the screen until `finishListener` runs 200 ms later.
void imgBtnEffect(const Object& target, const Listener& finishListener = {});

struct WaggleOptions {
    Millis delay{};
    std::string tag;
    Listener listener;
};
void waggleEffect(const Object& target, const WaggleOptions& options = {});

struct BobOptions {
    std::string tag = "giftEffect";
    double moveDis = 15;
    double longYScale = 1.05;
    double shortYScale = 0.8;
};
/// Bobs, squashing and stretching, until its tag is cancelled.
void giftDynEffect(const Object& effectGroup, const BobOptions& options = {});

/// Flips over and back, and then hides.
void rotate_animation(const Object& target, const Listener& listener = {}, bool withSound = false);

struct ShadowStampOptions {
    /// A copy of the target, lying over it.
    Object targetShadow;
    /// What shakes at the impact; the target itself when empty.
    Object parent;
    double scaleNum = 1;
    double shadowScaleNum = 1.5;
    Millis delay{};
    std::string tag;
    Listener midListener;
    Listener listener;
};
/// `apply8`, with a shadow that spreads from the impact.
void shadowStampEffect(const Object& target, const ShadowStampOptions& options);

struct SwarmOptions {
    double endX = 0;
    double endY = 0;
    Millis time = 300ms;
    std::string tag;
    /// Never called for an empty list.
    Listener listener;
};
/// All fly to one point.
void stepByStepFlyEffect(const std::vector<Object>& animationsGroup, const SwarmOptions& options);

struct BreathOptions {
    Millis time = 2s;
    Millis delay{};
    double maxScale = 1.1;
    double minScale = 0.9;
    std::string tag;
    Listener listener;
};
void suspendEffect(const Object& target, const BreathOptions& options = {});

struct SwingOptions {
    Millis time = 400ms;
    Millis delay{};
    int loop = 2;
    std::string tag;
    Listener listener;
};
/// Swings `loop` times within `time`; a mirrored object swings the other way.
void rotationEffect(const Object& target, const SwingOptions& options = {});

struct OverturnOptions {
    Millis time = 1s;
    Millis delay{};
    std::string tag;
    /// Half-way, while the card is edge-on.
    Listener listener;
    Listener finishlistener;
};
void overturnEffect(const Object& target, const OverturnOptions& options = {});

struct FadeOptions {
    Millis time = 500ms;
    Millis delay{};
    std::string tag;
    bool isFadeOut = false;
    Listener listener;
};
void fadeEffect(const Object& target, const FadeOptions& options = {});

struct PulseOptions {
    Millis time = 200ms;
    double minScale = 1;
    double maxScale = 1.6;
    Listener finishlistener;
};
void flashFloatEffect(const Object& target, const PulseOptions& options = {});

struct ArcOptions {
    Millis time = 1s;
    /// Radians.
    double angle = 0;
    double r = 0;
    bool isRight = false;
};
/// Climbs along a circle whose centre lies `r` to its right or left.
void moveAngle(const Object& target, const ArcOptions& options);

}  // namespace animations
