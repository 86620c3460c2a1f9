#pragma once

#include "game/inn/model/escortRecords.h"
#include "platform/display.h"

namespace expressMod {

/// A cart in the frame of its level. The size is that of its background.
Group createDartCarIcon(const Group& parent, CartLevel level, double width = 130, double height = 130);

}  // namespace expressMod
