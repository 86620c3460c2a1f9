/*
 * Builds an overlay's backdrop in layers, from touch blocker to picture to title and close button,
 * and lets whoever closes the overlay shut off further touches.
 */
#include "ui/widgets/board.h"

#include "core/runtime/runtime.h"
#include "platform/scene.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/maskLayer.h"

namespace gameUiMod {

void BoardObject::build(const BoardOptions& options) {
    setPosition(options.x, options.y);
    // Made before the close button, so that the button lies above it and still hears touches.
    uiMod::createTouchBlocker(this, {});
    display::newImageRect(this, options.bgImgPath, {options.width, options.height});

    topBgGroup = display::newGroup(this, {-options.x, -options.y});
    if (!options.titleBgPath.empty()) uiMod::setAnchor(display::newImage(topBgGroup, options.titleBgPath));
    const auto closeOnce = [this, close = options.closeListener ? options.closeListener : slideOverlayAway] {
        if (std::exchange(wasClosed_, true) && runtime::ui.isSkipExitEffect) return;
        close();
    };
    myWidget::closeButton(topBgGroup, {SCREEN_W + 2, -2}, closeOnce, Anchor::topRight);
}

bool BoardObject::beginClosing() {
    if (std::exchange(isClosing_, true)) return false;
    // Placed in the parent, beside the board, so it also covers what was added to the panel
    // earlier; hence the board's position in the parent's coordinates.
    if (const Group panel = parent()) uiMod::createTouchBlocker(panel, position());
    return true;
}

Board createBoardBg(const BoardOptions& options) {
    return display::make<BoardObject>(options.parent, options);
}

void slideOverlayAway() {
    scenes::hideOverlay(scenes::Effect::slideDown, 300ms);
}

}  // namespace gameUiMod
