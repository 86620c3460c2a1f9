/*
 * Builds a page about one march and slides it up from the bottom of the screen. A panel at the top
 * holds the status and, unless the army is garrisoned, the time left and the load; the line-up
 * follows below. All values are read once, so the time on the page does not count down.
 */
#include "game/battle/screens/missionDetails.h"

#include "core/runtime/serverClock.h"
#include "game/common/armyFormation.h"
#include "game/mail/sceneNames.h"
#include "game/rules/numberText.h"
#include "game/trials/model/lostSkillMod.h"
#include "game/world/model/formationRules.h"
#include "game/world/model/marchArithmetic.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"

using enum enums::fightStatus;

namespace missionArmiesDialog {
namespace {

// Folds several statuses into one word. Any status without a case of its own, such as MARCH, reads
// as marching.
std::string statusWord(enums::fightStatus status) {
    switch (status) {
        case COLLECT:
            return "采集";
        case STAND_BY:
        case DEFEND:
            return "驻守";
        case RETURN:
        case CALL_BACK:
        case WORLD_BOSS_RETURN:
        case WORLD_BOSS_CALL_BACK:
            return "返回";
        case GO_SPY:
            return "出发侦察";
        case SPY_RETURN:
        case SPY_CALL_BACK:
            return "侦察返回";
        default:
            return "行军";
    }
}

}  // namespace

void showDetails(const FightRecord& march) {
    const Group page = reportDialog::createReportDialog("text_title_detail");
    const Formation formation = logicMod::generateFormation(march);
    std::vector<std::vector<std::string>> lines{{"部队状态:", statusWord(march.Status)}};
    if (march.Status != STAND_BY && march.Status != DEFEND) {
        lines.push_back({"剩余时间:", logicMod::transSecond(serverClock::secondsUntil(march.EndTime))});
        lines.push_back({"最大负重:", logicMod::transNum(logicMod::getLoadNum(formation))});
    }

    uiMod::createRegularNinePatchImage({.parent = page, .x = HALF_W, .y = 200, .width = 600, .height = 190});
    // Centres the lines on y 200 at a pitch of 50: a single line sits at 200, three lines at 150,
    // 200 and 250.
    double lineY = 200 - 25 * (std::ssize(lines) - 1);
    for (const auto& line : lines) {
        uiMod::mulColorText({.parent = page, .x = 70, .y = lineY, .strs = line, .colors = {10, 7}, .size = 26});
        lineY += 50;
    }

    imageMod::create(page, "text", 1, "text_team", {HALF_W, 360});
    gameUiMod::ArmyFormationOptions view{.parent = page, .y = 420, .formation = formation};
    // Jobs are counted from 1, and jobCount itself is included.
    for (int job = 1; job <= lostSkillMod::jobCount; ++job) view.starRank[job] = lostSkillMod::getRank(job);
    gameUiMod::createArmyFormation(view);
    // The page already stands at its final place; the tween only supplies the starting height.
    tween::from(page, {.time = 300ms, .y = SCREEN_H});
}

}  // namespace missionArmiesDialog
