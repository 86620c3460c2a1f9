/*
 * Builds the detail block of a task from the given parameters: icon, name, progress and awards,
 * all placed from one top line near the middle of the screen.
 */
#include <algorithm>

#include "game/common/dialogParts.h"
#include "game/tasks/screens/missionTabs.h"
#include "game/tasks/screens/taskParts.h"
#include "ui/widgets/labels.h"

namespace awardDialog {
namespace {

constexpr double iconX = HALF_W - 190;
constexpr double textX = HALF_W - 110;
constexpr int shortColor = 9;
constexpr int doneColor = 7;

}  // namespace

Group create(const Group& parent, const Params& params) {
    const auto detail = display::newGroup(parent);
    const double top = HALF_H - 150;
    factionMissionDialog::createTaskIcon(detail, {}, params.jumpBuildingType, 1)->setPosition(iconX, top + 40);
    dialogParts::addLabel(detail, {textX, top}, params.name, 24, dialogParts::headingColor);
    dialogParts::addLabel(detail, {textX, top + 50}, "进 度: ", 22);

    const double valueX = textX + 80;
    // Any status but DOING counts as done, whatever the progress set holds. Only a running task
    // gets bars, or the plain unfinished text if it has no set.
    if (params.status != enums::taskStatus::DOING) {
        dialogParts::addLabel(detail, {valueX, top + 50}, "已完成", 22, doneColor);
    } else if (!params.ProgressSet) {
        dialogParts::addLabel(detail, {valueX, top + 50}, "未完成", 22, shortColor);
    } else {
        double y = top + 50;
        // One bar for each pair, 36 apart: the first on the line of the progress label, the second
        // at top + 86.
        for (const auto& pair : *params.ProgressSet) {
            taskParts::addProgressBar(detail, {valueX, y}, pair.current, pair.target, taskParts::BarText::cappedCount);
            y += 36;
        }
    }
    // awardY is measured from the top line; the bars above do not push the awards down, so the
    // caller has to leave room for them.
    if (params.awardSet) taskParts::addAwardItems(detail, top + params.awardY, *params.awardSet, 130, 520);
    return detail;
}

}  // namespace awardDialog
