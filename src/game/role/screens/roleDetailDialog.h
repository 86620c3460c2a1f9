#pragma once

#include "platform/display.h"

namespace roleDetailDialog {

/// The first tab of the lord's screen: the role card over the three martial tracks.
Group create(const Group& parent);

}  // namespace roleDetailDialog
