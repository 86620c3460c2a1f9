#pragma once

#include <string>

namespace speedUpCallBackDialog {

/// Offers the items that speed an own march up.
void newBuySpeedUpDialog(const std::string& fightId);

}  // namespace speedUpCallBackDialog
