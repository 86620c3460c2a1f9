#include "game/shop/screens/goodsIcon.h"

#include "game/common/headMod.h"

namespace goodsMod {

Group getGoodsIcon(const Group& parent, const Award& goods, double width, double height) {
    constexpr int itemIcon = 3;
    return headMod::newHead({.parent = parent,
                             .typeId = itemIcon,
                             .width = width,
                             .height = height,
                             .itemType = goods.Type,
                             .itemId = goods.ImgId.value_or(goods.Id),
                             .itemLv = goods.ItemLv,
                             .count = goods.Count == 0 ? std::nullopt : std::optional(goods.Count)});
}

}  // namespace goodsMod
