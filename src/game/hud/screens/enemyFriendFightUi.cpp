/*
 * Builds a popup about one garrisoned army and offers to recall it. The army's row supplies the
 * formation, while the head and the name come from the player's own role data. The button leads
 * through a confirmation to the recall, and the popup closes only from the callback handed to that
 * recall.
 */
#include "game/hud/sceneNames.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/common/armyFormation.h"
#include "game/common/headCards.h"
#include "game/hud/model/ownMarches.h"
#include "game/hud/screens/armyCards.h"
#include "game/trials/model/lostSkillMod.h"
#include "game/world/model/formationRules.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/popups.h"

namespace enemyFriendFightUi {
namespace {

// Both handles are captured by value, since the answer comes after this function has returned.
void offerRecall(const Row<FightRecord>& garrison, const Group& dialog) {
    gameUiMod::showConfirmDialog(
        {.title = "撤回驻军",
         .content = fmt::format("是否要撤回在({},{})的驻军?", garrison->TargetX, garrison->TargetY),
         .okListener = [garrison, dialog] { ownMarches::recall(garrison, [dialog] { dialog->removeSelf(); }); }});
}

}  // namespace

void createWorldDefendInofDialog(const Row<FightRecord>& garrison) {
    const auto& lord = runtime::data::Role;
    const auto army = logicMod::generateFormation(*garrison);
    const auto dialog = display::newGroup(globalGroup());
    gameUiMod::createPopupBoxBg({.parent = dialog, .height = 793, .titleText = "驻防详情"});

    // A MasterId below 1 becomes 1, so a 0 still asks for a head.
    headMod::newRoleHead({.parent = dialog, .x = 160, .y = 278, .masterId = std::max(lord.MasterId, 1)})->setScale(1.2);
    armyCards::addSummary(dialog, {262, 272}, lord.NickName, army);

    // Shifting by the share lost to scaling keeps the middle in place: a local x of HALF_W lands
    // at 0.14 * HALF_W + 0.86 * HALF_W = HALF_W.
    constexpr double formationScale = 0.86;
    gameUiMod::createArmyFormation({.parent = dialog,
                                    .x = HALF_W * (1 - formationScale),
                                    .y = 378,
                                    .formation = army,
                                    .starRank = lostSkillMod::getStarsByClass(),
                                    .txtType = 2})
        ->setScale(formationScale);
    myWidget::textButton({.parent = dialog, .x = HALF_W, .y = 880, .text = "撤   回", .onRelease = [garrison, dialog] {
                              offerRecall(garrison, dialog);
                          }});
}

}  // namespace enemyFriendFightUi
