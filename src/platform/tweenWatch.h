#pragma once

#include <functional>

#include "platform/tween.h"

namespace tween {

/// Told of each tween as it is made, with `isFrom` for one made by `from`: for the journeys that check animations.
using StartListener = std::function<void(const Object& object, const Options& options, bool isFrom)>;
void setStartListener(StartListener listener);

/// Told whenever `cancelTag` is given no tag. That cancels nothing, and unlike an empty handle is always a mistake.
void setEmptyTagListener(std::function<void()> listener);

}  // namespace tween
