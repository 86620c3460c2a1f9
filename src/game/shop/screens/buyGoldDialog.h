#pragma once

#include "platform/display.h"

namespace buyGoldDialog {

/// The tab of the ingot offers. Making it also verifies a store purchase that the channel has kept.
Group create(const Group& parent);

}  // namespace buyGoldDialog
