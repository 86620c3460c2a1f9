#pragma once

#include "base/wireId.h"

/// Using an item from the bag on an own march. Without a fitting item, a tip says where to get one.
namespace speedUpCallBackDialog {

void newBuyCallBackDialog(const WireId& fightId);
void newBuySpeedUpDialog(const WireId& fightId);

}  // namespace speedUpCallBackDialog
