/*
 * Lays a row of goods with names and amounts over a gain box and hands the finished group to
 * `showImgPopup`.
 */
#include "game/common/itemPopup.h"

#include "game/common/goodsIcon.h"
#include "game/shop/model/goodsMod.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/toast.h"

void gameUiMod::showItemPopup(const Awards& itemList, double y) {
    constexpr double iconSize = 93;
    constexpr double step = 100;
    const auto popup = display::newGroup();
    imageMod::create(popup, "box", 1, "box_gain");

    // Centres the row on 0: three goods start at -(3 - 1) * 100 / 2 = -100 and go on at 0 and 100.
    // `ssize` is signed, so the minus works; an unsigned size would wrap.
    Point place{-(std::ssize(itemList) - 1) * step / 2, 10};
    for (const auto& item : itemList) {
        goodsMod::addAwardCell({.parent = popup,
                                .x = place.x,
                                .y = place.y,
                                .goods = item,
                                .size = iconSize,
                                .count = goodsMod::CountBadge::none,
                                .nameAt = {0, 50},
                                .nameSize = 22,
                                .nameColor = 1,
                                .nameAnchor = Anchor::top});
        // The amount is written here because the cell's own badge is off. Its corner lies on the
        // icon's bottom right, 46.5 from the centre.
        uiMod::plainText({.parent = popup,
                          .x = place.x + iconSize / 2,
                          .y = place.y + iconSize / 2,
                          .str = item.Count,
                          .size = 24,
                          .color = 1,
                          .anchor = Anchor::bottomRight});
        place.x += step;
    }
    showImgPopup({.popupGroup = popup, .y = y, .zoomTime = 700ms});
}
