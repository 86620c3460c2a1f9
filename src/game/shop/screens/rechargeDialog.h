#pragma once

#include "platform/display.h"

namespace rechargeDialog {

struct Options {
    Group parent;
    int showTabId = 1;
    /// Closing slides the panel down and removes it, instead of hiding the overlay.
    bool isDialog = false;
};

/// The panel of the ingot offers, gift packs and orders.
Group create(const Options& options);

}  // namespace rechargeDialog
