#pragma once

#include "platform/display.h"

namespace shopDialog {

/// The tab that sells items for ingots.
Group create(const Group& parent, int showSmallTab);

}  // namespace shopDialog
