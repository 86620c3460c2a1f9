#pragma once

#include "platform/display.h"

namespace bagDialog {

/// The tab that lists what the player owns, and uses it.
Group create(const Group& parent, int showSmallTab);

}  // namespace bagDialog
