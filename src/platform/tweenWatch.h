#pragma once

#include <functional>

namespace tween {

/// Told whenever `cancelTag` is given no tag. That cancels nothing, and unlike an empty handle is always a mistake.
void setEmptyTagListener(std::function<void()> listener);

}  // namespace tween
