#pragma once

#include "game/shop/model/goodsRecords.h"
#include "platform/geometry.h"

namespace gameUiMod {

/// Shows goods in a gain box for a moment.
void showItemPopup(const Awards& itemList, double y = HALF_H);

}  // namespace gameUiMod
