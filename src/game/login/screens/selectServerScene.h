#pragma once

#include <functional>

struct SelectServerParams {
    /// Called as the list closes, with or without a new choice.
    std::function<void()> onClose;
};
