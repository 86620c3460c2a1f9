/*
 * Puts a dark layer with the curse's animation and a button over everything in the global group. A
 * tap on the layer removes the screen; the button marks the report as read and then fetches it
 * from the server to show it.
 */
#include "game/hud/sceneNames.h"

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/common/refreshRedPointMod.h"
#include "game/mail/model/reportRequests.h"
#include "game/mail/sceneNames.h"
#include "game/role/model/curse.h"
#include "platform/timer.h"
#include "ui/media/musicMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/maskLayer.h"

namespace hud {
namespace {

void markRead(std::int64_t entryId) {
    const auto entry = rtUtils::report::getItemAllReport(entryId);
    // Sets the flag and tests its old value in one step, so opening the same report twice lowers
    // the counters once. An unknown entry changes nothing.
    if (!entry || std::exchange(entry->HasRead, 1) != 0) return;
    runtime::report.unreadNum = std::max(runtime::report.unreadNum - 1, 0);
    runtime::ui.unreadReportNum = std::max(runtime::ui.unreadReportNum - 1, 0);
    refreshRedPointMod::reflashAllRedBall();
}

void openReport(std::int64_t entryId, std::int64_t reportId) {
    // Runs before the request, so the report counts as read even if no answer comes.
    markRead(entryId);
    reportRequests::askCurse(
        reportId, [entryId](const CurseReport& report) { reportDialog::createBeCurseReport(entryId, report); });
}

}  // namespace

void showCurseScreen(const ReportEntry& report) {
    musicMod::play(sounds::beCursed);
    const auto screen = display::newGroup(globalGroup());
    uiMod::createMaskLayer({.parent = screen, .alpha = 0.9})->onTap([screen] {
        // The removal waits for a timer, so that the layer is not destroyed inside its own tap
        // handler.
        timer::after(screen, 1ms, [screen] { screen->removeSelf(); });
    });
    sprNewMod::playSprite(screen, "be_curse_effect", {HALF_W, HALF_H - 190}, {.loopCount = 0})->setScale(1.3);
    uiMod::plainText({.parent = screen,
                      .x = HALF_W,
                      .y = HALF_H,
                      .str = "糟糕!主城被" + report.TargetName + "诅咒了!",
                      .size = 30,
                      .color = 13});
    // Copies the two ids, because the button may be pressed long after the `report` reference has
    // ended.
    myWidget::textButton({.parent = screen,
                          .x = HALF_W,
                          .y = HALF_H + 110,
                          .text = "查看报告",
                          .onRelease = [id = report.Id, reportId = report.ReportId] { openReport(id, reportId); }});
}

}  // namespace hud
