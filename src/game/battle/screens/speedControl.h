#pragma once

#include "platform/display.h"

namespace battleDialog {

/// In the bottom left corner: steps through "x1", "x2" and "x3".
Group createSpeedControl(const Group& parent);

}  // namespace battleDialog
