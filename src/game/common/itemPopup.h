#pragma once

#include "game/rules/goodsRecords.h"
#include "platform/geometry.h"

namespace gameUiMod {

/// Shows goods in a gain box for a moment.
void showItemPopup(const Awards& itemList, double y = HALF_H);

}  // namespace gameUiMod
