#pragma once

#include <string>

/// Using an item from the bag on an own march. Without a fitting item, a tip says where to get one.
namespace speedUpCallBackDialog {

void newBuyCallBackDialog(const std::string& fightId);
void newBuySpeedUpDialog(const std::string& fightId);

}  // namespace speedUpCallBackDialog
