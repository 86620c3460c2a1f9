#pragma once

#include "platform/display.h"

namespace roleLabelSetDialog {

/// The tab on which the lord's tags are edited.
Group new_view(const Group& parent);

}  // namespace roleLabelSetDialog
