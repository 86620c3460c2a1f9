#pragma once

#include <functional>

#include "platform/display.h"

namespace buffInfoScene {

/// The four timed buffs of the city, and the items that grant them. The kind numbered `showBuffId` starts expanded.
Group create(const Group& parent, int showBuffId, std::function<void()> closeListener);

}  // namespace buffInfoScene
