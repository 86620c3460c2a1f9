#pragma once

#include "platform/display.h"

/// Offers to put a watch tower, or the alliance's headquarters, on an open tile.
namespace worldBuildingDialog {

Group create(int x, int y);

}  // namespace worldBuildingDialog
