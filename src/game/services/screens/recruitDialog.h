#pragma once

#include "platform/display.h"

/// `panel` is the building panel of the hall, which the tab closes.
namespace recruitDialog {
/// Chooses a troop and a number, and starts the batch.
Group create(const Group& panel, int buildingPos, int buildingType);
}  // namespace recruitDialog

namespace recruitingListDialog {
/// The batch under way, and its finish for ingots.
Group create(const Group& panel, int buildingPos, int buildingType);
}  // namespace recruitingListDialog
