#pragma once

#include <functional>

#include "platform/display.h"

namespace hospitalListDialog {

/// Chooses wounded guards and starts their cure. `closeListener` closes whatever hosts the screen.
Group create(const Group& parent, std::function<void()> closeListener);

}  // namespace hospitalListDialog
