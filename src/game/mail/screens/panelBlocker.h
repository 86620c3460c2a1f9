#pragma once

#include "core/globals.h"
#include "ui/widgets/maskLayer.h"

namespace mailDialog {

/// The unseen mask of a panel that slides up from below. It is three screens tall about the panel's middle, so that
/// it covers the whole screen from the moment the panel starts to rise until it has slid away.
inline Shape addPanelBlocker(const Group& panel) {
    const Shape blocker = uiMod::createTouchBlocker(panel, SCREEN_CENTER);
    blocker->setSize({SCREEN_W, 3 * SCREEN_H});
    blocker->alpha = 0.01;
    return blocker;
}

}  // namespace mailDialog
