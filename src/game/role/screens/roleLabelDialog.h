#pragma once

#include "platform/display.h"

namespace roleLabelDialog {

/// The settings tab: the sound switch and the gift code.
Group create(const Group& parent);

}  // namespace roleLabelDialog
