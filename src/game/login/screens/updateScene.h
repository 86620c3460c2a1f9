#pragma once

#include <functional>

struct UpdateSceneParams {
    /// Called when the update step is over, with or without patches.
    std::function<void()> listener;
};
