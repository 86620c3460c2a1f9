/*
 * Creates a full-screen page in the global group with a board and a title picture; the board's
 * close listener slides it down off the screen and removes it.
 */
#include "game/mail/screens/reportDialog.h"

#include "base/fault.h"
#include "core/globals.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"

namespace reportDialog {

Group createReportDialog(std::string_view titleImg) {
    const Group page = display::newGroup(globalGroup());
    page->swallowInput();
    const auto slideAway = [page] {
        // Cancelling first keeps a repeated close from stacking a second slide on one still
        // running.
        tween::cancel(page);
        tween::to(page, {.time = 300ms, .y = SCREEN_H, .onComplete = [page] { page->removeSelf(); }});
    };
    gameUiMod::createBoardBg(
        {.parent = page, .bgImgPath = "assets/unpack/bg/scene_bg_0.jpg", .closeListener = slideAway});
    imageMod::create(page, "text", 1, titleImg, {HALF_W, 28});
    return page;
}

void createBeCurseReport(std::int64_t, const Value&) {
    notBuilt("reportDialog.createBeCurseReport");
}

}  // namespace reportDialog
