#pragma once

#include "ui/media/effectChains.h"

/// Effects that bring their own pictures. An empty `parent` is the group above all scenes.
namespace animations {

struct HammerOptions {
    Group parent;
    double x = 0;
    double y = 0;
    double scale = 1;
    /// Of one strike of `buildingStrikeEffect`; only the first call on a parent sets it.
    Millis playTime = 1050ms;
    Millis delay{};
    std::string tag;
    Listener listener;
};
/// Three strikes on the left and three on the right. The parent keeps its hammer for the next call.
void buildingStrikeEffect(const HammerOptions& options);
/// Three taps of a small hammer, which the parent also keeps.
void buildingEffect(const HammerOptions& options);

enum class PetalSize { usual = 1, near = 2 };

struct PetalOptions {
    Group parent;
    /// A near petal is twice the size, and faster.
    PetalSize style = PetalSize::usual;
    std::string tag = "slant_fly";
    Listener listener;
};
/// One petal flies across the screen.
void slantFlyEffect(const PetalOptions& options = {});

/// A mote of light that rises through a dialog and removes itself.
Group createItemLight(const Group& parent);

struct SleepOptions {
    Group parent;
    /// The parent's own x and y when absent.
    std::optional<double> startX;
    std::optional<double> startY;
    int loop = 3;
    Millis delay = 200ms;
    double scale = 1;
    std::string tag;
    /// Ends the effect early by answering false.
    std::function<bool()> chkIsShowFunc;
    Listener listener;
};
/// Bubbles rise one after another.
void sleepEffect(const SleepOptions& options = {});

}  // namespace animations
