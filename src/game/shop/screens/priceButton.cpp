/*
 * Draws a price as a yuan sign with digit pictures, either alone or on top of a red buy button.
 */
#include "game/shop/screens/priceButton.h"

#include <fmt/format.h>

#include "game/common/dialogParts.h"
#include "ui/media/imageMod.h"
#include "ui/media/sounds.h"
#include "ui/widgets/digits.h"

namespace priceButton {

Group addPrice(const Group& parent, Point center, double yuan) {
    const Group price = display::newGroup(parent, center);
    const auto sign = imageMod::create(price, "other", 2, "recharge_yuan");
    // A negative price is shown as zero. The text is the shortest one that gives the same number,
    // so 4.5 is not padded to 4.50.
    const auto digits = uiMod::numberUsingImage(
        {.parent = price, .value = fmt::format("{}", std::max(yuan, 0.0)), .set = "recharge_white", .step = 17});
    dialogParts::lineUp({sign, digits}, {}, 0.5, 0);
    return price;
}

void create(const Group& parent, Point center, double yuan, std::function<void()> onRelease) {
    myWidget::createButton({.parent = parent,
                            .x = center.x,
                            .y = center.y,
                            .normal = myWidget::ButtonFace::red,
                            .scaleNum = 2,
                            .audioIndex = sounds::buy.index,
                            .onRelease = std::move(onRelease)});
    // Added to the same parent after the button, and so drawn over it; the price is not a child of
    // the button.
    addPrice(parent, center, yuan);
}

}  // namespace priceButton
