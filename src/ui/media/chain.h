#pragma once

#include <vector>

#include "platform/tween.h"

namespace animations {

using Steps = std::vector<tween::Options>;

/// Runs the tweens one after another, all with the tag, and then `onEnd`. A step's own `onComplete` runs before the
/// next step starts.
void chain(const Object& target, Steps steps, const std::string& tag = {}, std::function<void()> onEnd = {});

/// The steps, `count` times over; at least once.
Steps repeated(const Steps& steps, int count);

/// Calls the listener, if there is one.
void notify(const std::function<void()>& listener);

}  // namespace animations
