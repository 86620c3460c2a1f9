#include "game/common/goodsIcon.h"

namespace goodsMod {

FramedIcon getGoodsIcon(const Group& parent, const Award& goods, double width, double height) {
    return headMod::newItemIcon({.parent = parent,
                                 .itemType = goods.Type,
                                 .itemId = goods.ImgId.value_or(goods.Id),
                                 .itemLv = goods.ItemLv,
                                 .count = goods.Count == 0 ? std::nullopt : std::optional(goods.Count),
                                 .width = width,
                                 .height = height});
}

}  // namespace goodsMod
