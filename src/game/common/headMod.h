#pragma once

#include "platform/display.h"

namespace headMod {

/// A player's portrait on its round backing, centred on its bounds.
Group newRoleHead(const Group& parent, int masterId);

}  // namespace headMod
