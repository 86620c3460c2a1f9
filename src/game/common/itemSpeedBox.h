#pragma once

#include <functional>
#include <string>

#include "platform/display.h"

namespace gameUiMod {

struct ItemSpeedOptions {
    /// The queue's name, such as "主城建设".
    std::string titleText;
    /// The building whose queue is hurried.
    int pointID = 0;
    std::function<void()> closeListener;
    /// When a use finishes the queue, before the box closes.
    std::function<void()> completeListener;
};

/// Hurries a building's upgrade, recruitment, research or cure with items from the bag.
Group createItemSpeedBox(const ItemSpeedOptions& options);

}  // namespace gameUiMod
