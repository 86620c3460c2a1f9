#pragma once

#include <functional>

#include "platform/display.h"

namespace towerManageDialog {

/// The five slots of the watch towers. With `needOverlay` the host is to stay on screen, until the world map replaces
/// it.
Group create(const Group& parent, std::function<void(bool needOverlay)> closeListener);

}  // namespace towerManageDialog
