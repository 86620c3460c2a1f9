#pragma once

#include "platform/display.h"

namespace vipDialog {

/// The lord's VIP standing, over the privileges of each level.
Group create(const Group& parent);

}  // namespace vipDialog
