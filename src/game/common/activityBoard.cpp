/*
 * Builds the fixed frame of an activity board and returns its group, to which the caller can add
 * its own content.
 */
#include "game/common/activityBoard.h"

#include "core/runtime/runtime.h"
#include "ui/widgets/buttons.h"

namespace gameUiMod2 {

Group createActivityBoardBg(const ActivityBoardOptions& options) {
    const Group board = display::newGroup(options.parent);
    display::newImage(board, "assets/unpack/bg/scene_bg_4.jpg", SCREEN_CENTER);
    uiMod::anchored(display::newImage(board, "assets/unpack/bg/activity_top_bg.jpg", {HALF_W, 0}), Anchor::top);
    // The flag starts as false and lives in shared storage, so that copies of the handler see the
    // same one. exchange() sets it at the first press and gives back the old value.
    const auto close = [listener = options.closeListener, wasClosed = std::make_shared<bool>()] {
        if (std::exchange(*wasClosed, true) && runtime::ui.isSkipExitEffect) return;
        if (listener) listener();
    };
    myWidget::closeButton(board, {SCREEN_W, 0}, close, Anchor::topRight);
    uiMod::plainText({.parent = board, .x = HALF_W, .y = 100, .str = options.titleText, .size = 28, .color = 13});
    display::newImage(board, options.imgPath, {HALF_W, 260});
    uiMod::anchored(display::newImage(board, "assets/unpack/bg/alliance_main_bottom_bg.jpg", {HALF_W, SCREEN_H}),
                    Anchor::bottom);
    return board;
}

}  // namespace gameUiMod2
