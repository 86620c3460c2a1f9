#pragma once

#include "game/common/headMod.h"
#include "game/rules/goodsRecords.h"

namespace goodsMod {

/// The goods' picture in the frame of its level, with a count badge unless the count is 0.
FramedIcon getGoodsIcon(const Group& parent, const Award& goods, double width = 110, double height = 110);

}  // namespace goodsMod
