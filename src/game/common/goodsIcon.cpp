/*
 * Builds the icon of an award, alone or with its name, and a popup that describes it. The pictures
 * come from `headMod::newItemIcon`; what is added here is the choice of badge, the name's wording
 * and wrapping, and the placing. The popup reuses the award cell for its icon and name, then
 * writes the count and the description at offsets from the same icon centre.
 */
#include "game/common/goodsIcon.h"

#include "core/common/text.h"
#include "game/shop/model/goodsMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"

namespace goodsMod {
namespace {

// No value means no badge at all, which differs from a badge that reads 0. A count of 0 gives
// nothing under `unlessZero` but 0 under `always`; a count of 3 gives 3 under both.
std::optional<std::int64_t> badgeCount(CountBadge badge, std::int64_t count) {
    if (badge == CountBadge::none || (badge == CountBadge::unlessZero && count == 0)) return std::nullopt;
    return count;
}

Text addName(const AwardCellOptions& options) {
    const std::string name = options.name.value_or(getNewGoodsName(options.goods));
    // With a `wrapsBeyond` of 6, a name of 6 characters stays on one line and one of 7 wraps. A
    // width of 0 stands for no wrapping.
    const bool wraps = options.wrapWidth > 0 && common::wlen(name) > options.wrapsBeyond;
    const double x = options.x + options.nameAt.x;
    const double y = options.y + options.nameAt.y;
    const double width = wraps ? options.wrapWidth : 0;
    // The outlined text takes two colours and no weight; `isBold` applies to the plain text below.
    if (options.outline) {
        return uiMod::strokeText({.parent = options.parent,
                                  .x = x,
                                  .y = y,
                                  .str = name,
                                  .size = options.nameSize,
                                  .color1 = options.nameColor,
                                  .color2 = *options.outline,
                                  .anchor = options.nameAnchor,
                                  .width = width,
                                  .align = options.nameAlign});
    }
    return uiMod::plainText({.parent = options.parent,
                             .x = x,
                             .y = y,
                             .str = name,
                             .size = options.nameSize,
                             .color = options.nameColor,
                             .anchor = options.nameAnchor,
                             .width = width,
                             .align = options.nameAlign,
                             .isBold = options.isBold});
}

}  // namespace

// An `ImgId` takes the place of the goods' id altogether here, so the item's row is looked up by
// it as well as the picture. `addAwardCell` passes the two ids separately.
FramedIcon getGoodsIcon(const Group& parent, const Award& goods, double width, double height) {
    return headMod::newItemIcon({.parent = parent,
                                 .itemType = goods.Type,
                                 .itemId = goods.ImgId.value_or(goods.Id),
                                 .itemLv = goods.ItemLv,
                                 .count = badgeCount(CountBadge::unlessZero, goods.Count),
                                 .width = width,
                                 .height = height});
}

AwardCell addAwardCell(const AwardCellOptions& options) {
    const Award& goods = options.goods;
    AwardCell cell;
    cell.icon = headMod::newItemIcon({.parent = options.parent,
                                      .x = options.x,
                                      .y = options.y,
                                      .itemType = goods.Type,
                                      .itemId = goods.Id,
                                      .imgId = goods.ImgId,
                                      .itemLv = goods.ItemLv,
                                      .count = badgeCount(options.count, goods.Count),
                                      .width = options.size,
                                      .height = options.size});
    // The order of drawing decides what covers what: this must come after the icon and before the
    // name.
    if (options.between) options.between(cell.icon);
    cell.name = addName(options);
    return cell;
}

void showItemDetail(const ItemDetailOptions& options) {
    const auto popup = gameUiMod::showBubblePopup({.height = options.height, .title = "道具详情"});
    const auto& box = popup->content();
    const Point icon = options.iconAt;
    // The name's place on the popup, which the count below needs. The cell gets the bare offset
    // instead, as it adds the icon's centre itself. With the defaults the name starts at x = 150 +
    // 80 = 230 and y = HALF_H - 70, and the count stands at HALF_H - 30.
    const Point name = icon + options.nameAt;
    // No badge, since the count is written out under the name. `wrapWidth` stays 0, so the name
    // keeps to one line.
    addAwardCell({.parent = box,
                  .x = icon.x,
                  .y = icon.y,
                  .goods = options.goods,
                  .count = CountBadge::none,
                  .name = options.name,
                  .nameAt = options.nameAt,
                  .nameSize = 24,
                  .nameColor = options.nameColor,
                  .nameAnchor = Anchor::left,
                  .isBold = options.isBold});
    uiMod::plainText({.parent = box,
                      .x = name.x,
                      .y = name.y + options.countGap,
                      .str = "数量 : " + std::to_string(options.goods.Count),
                      .size = 22,
                      .color = options.textColor,
                      .anchor = Anchor::left});
    // Hangs by its top left corner, so a longer text grows downwards from there. With the defaults
    // the corner is at x = 100, y = HALF_H + 40.
    uiMod::plainText({.parent = box,
                      .x = icon.x + options.descAt.x,
                      .y = icon.y + options.descAt.y,
                      .str = getGoodsDesc(options.goods),
                      .size = 20,
                      .color = options.textColor,
                      .anchor = Anchor::topLeft,
                      .width = options.descWidth});
}

}  // namespace goodsMod
