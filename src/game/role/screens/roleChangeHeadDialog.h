#pragma once

#include "platform/display.h"

namespace roleChangeHeadDialog {

/// The tab on which a portrait is chosen. `finishListener` runs after a change.
Group new_view(const Group& parent, std::function<void()> finishListener);

}  // namespace roleChangeHeadDialog
