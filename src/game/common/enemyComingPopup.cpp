/*
 * Builds a popup with one panel for each row of TbEnemyFight and a countdown in each panel. The
 * table is read once, on opening, so marches that appear or end later do not change the rows; only
 * the countdown texts are renewed.
 */
#include "game/common/enemyComingPopup.h"

#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/rules/marchRecords.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"

namespace gameUiMod {
namespace {

constexpr Size listSize{530, 540};
// The panels are 8 shorter than this, which leaves the gap between them.
constexpr double rowPitch = 108;

void addMarch(const Group& row, const Row<IncomingMarch>& march) {
    uiMod::createRegularNinePatchImage({.parent = row, .width = listSize.width, .height = rowPitch - 8});
    uiMod::plainText(
        {.parent = row, .x = -225, .y = -17, .str = march->Name, .size = 24, .color = 11, .anchor = Anchor::left});
    const auto target = fmt::format("目标(X:{} Y:{})", march->EX, march->EY);
    uiMod::plainText({.parent = row, .x = -225, .y = 18, .str = target, .color = 10, .anchor = Anchor::left});

    const Text countdown = uiMod::plainText({.parent = row, .x = 225, .size = 24, .color = 9, .anchor = Anchor::right});
    // Captures the label and the march by value, since the timer calls it after addMarch has
    // returned. The time is worked out from the server clock on each call rather than counted
    // down, so late ticks do not add up to an error.
    const auto refresh = [=] { countdown->setText(common::formatTime(serverClock::secondsUntil(march->ET))); };
    // Fills the label at once; the timer's first call comes a second later.
    refresh();
    timer::every(countdown, 1s, refresh);
}

}  // namespace

void showEnemyComingPopup() {
    const auto popup =
        createPopupBoxBg({.parent = globalGroup(), .height = listSize.height + 60, .titleText = "敌方来袭"});
    const auto list = widget::newScrollView({.parent = popup,
                                             .x = HALF_W,
                                             .y = HALF_H,
                                             .width = listSize.width,
                                             .height = listSize.height,
                                             .horizontalScrollDisabled = true});
    // Rows are placed by their centres: 54, 162, 270 and so on.
    double rowY = rowPitch / 2;
    for (const auto& march : runtime::data::TbEnemyFight) {
        addMarch(display::newGroup(list->content(), {listSize.width / 2, rowY}), march);
        rowY += rowPitch;
    }
}

}  // namespace gameUiMod
