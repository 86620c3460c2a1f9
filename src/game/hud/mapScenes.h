#pragma once

#include "game/common/mapScenes.h"

namespace mainUiMod {
/// Slides the top bar, the queue box and the event buttons off the screen, or back.
void mainUiDynEffect(bool slideOut);
}  // namespace mainUiMod
