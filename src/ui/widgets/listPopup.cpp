/*
 * Assembles a popup on the global layer from a mask, a box, a title, an optional divider and a
 * scroll view. The height of the box is settled first, and the other parts are placed from its top
 * edge. The caller's fill then draws into the list, and both the mask and the list share one
 * closing action.
 */
#include "ui/widgets/listPopup.h"

#include <algorithm>

#include "core/globals.h"
#include "platform/scrollView.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/ninePatch.h"

namespace gameUiMod {

Group listPopup(const ListPopupOptions& options) {
    const auto popup = display::newGroup(globalGroup());
    // With the default bounds, a content of 500 makes a box of 610, while one of 1000 would need
    // 1110 and is held at 900. The minimum must not exceed the maximum, as std::clamp requires.
    const double height = std::clamp(options.contentHeight + options.frameHeight, options.minHeight, options.maxHeight);
    const auto close = [popup] { display::remove(popup); };
    uiMod::createMaskLayer({.parent = popup, .alpha = 0.7, .onRelease = close});
    uiMod::createRegularNinePatchImage({.parent = popup,
                                        .x = HALF_W,
                                        .y = HALF_H,
                                        .imgPath = uiMod::popupBoxPath,
                                        .width = options.width,
                                        .height = height});
    const double top = HALF_H - height / 2;
    uiMod::strokeText({.parent = popup,
                       .x = HALF_W,
                       .y = top + options.titleY,
                       .str = options.title,
                       .size = 28,
                       .color1 = options.titleColor,
                       .color2 = 12});
    if (options.dividerY)
        imageMod::create(popup, "other", 1, "line_4", {HALF_W, top + *options.dividerY})->setScale(0.85, 1);
    const auto view = widget::newScrollView({.parent = popup,
                                             .left = HALF_W - options.width / 2,
                                             .top = top + options.listTop,
                                             .width = options.width,
                                             .height = height - options.listTop - options.footRoom,
                                             .horizontalScrollDisabled = true});
    // Must be set by the caller: calling an empty std::function throws.
    options.fill(display::newGroup(view->content(), {options.contentX, 0}));
    // Comes after the fill, so the fixed scroll height has the last word over what was drawn.
    if (options.scrollRoom) view->setScrollHeight(options.contentHeight + *options.scrollRoom);
    view->onTap([close] {
        close();
        return true;
    });
    return popup;
}

}  // namespace gameUiMod
