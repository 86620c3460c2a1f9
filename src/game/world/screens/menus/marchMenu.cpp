/*
 * Builds the small menu shown for one of the player's own marches on the world map.
 * newArmyRoadInfoDialog puts the buttons in first, chosen by the march's status, and then a title
 * with the player's name and a line on where the march is going. The buttons lead to a popup of
 * the troops or to the dialogs for recall and speed-up, which get only the march's Id.
 */
#include <map>

#include "core/runtime/runtime.h"
#include "game/common/armyFormation.h"
#include "game/common/map/pointMenu.h"
#include "game/common/speedUpCallBackDialog.h"
#include "game/hud/model/ownMarches.h"
#include "game/trials/model/lostSkillMod.h"
#include "game/world/model/formationRules.h"
#include "game/world/sceneNames.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"

namespace positionInfoDialog {
namespace {

using enum enums::fightStatus;
using runtime::data::Role;

void showArmy(const FightRecord& march) {
    const auto content = gameUiMod::showBubblePopup({.height = 650, .title = "部队信息"})->content();
    const auto army = gameUiMod::createArmyFormation({.parent = content,
                                                      .x = HALF_W,
                                                      .y = HALF_H,
                                                      .formation = logicMod::generateFormation(march),
                                                      .starRank = lostSkillMod::getStarsByClass(),
                                                      .txtType = 2});
    uiMod::anchored(army, Anchor::center)->setScale(0.9);
}

// The handlers run after this function has returned, so they capture march by value and not by
// reference.
void addButtons(const PointMenu& menu, const Row<FightRecord>& march) {
    const MenuButton army{"btn_world_army", "部队", [march] { showArmy(*march); }};
    const MenuButton recall{"btn_world_call_back", "召回",
                            [march] { speedUpCallBackDialog::newBuyCallBackDialog(march->Id); }};
    const MenuButton speedUp{"btn_world_speed_up", "加速",
                             [march] { speedUpCallBackDialog::newBuySpeedUpDialog(march->Id); }};
    // The scouting statuses get no troops button, and those already on the way back get no recall.
    // A status outside these cases, such as COLLECT, leaves the menu without buttons.
    switch (march->Status) {
        case MARCH:
        case GO_DEFEND:
            return menu->addButtons({army, recall, speedUp}, narrowLayout);
        case RETURN:
        case CALL_BACK:
            return menu->addButtons({army, speedUp});
        case GO_SPY:
            return menu->addButtons({recall, speedUp});
        case SPY_RETURN:
        case SPY_CALL_BACK:
            return menu->addButtons({speedUp});
        default:
            return;
    }
}

// Looks for a wording special to the status first and falls back to a general one. RETURN has no
// entry, for example, so its word depends on isHomeward alone.
std::string describeErrand(const FightRecord& march) {
    static const std::map<enums::fightStatus, std::string> words{
        {GO_DEFEND, "前往驻军"}, {DEFEND_FRIEND, "前往驻军"}, {GO_SPY, "侦察 "},
        {CALL_BACK, "召回"},     {SPY_CALL_BACK, "侦察召回"},
    };
    // This flag picks both the fallback word and the place: the own city for a march going home,
    // the march's target otherwise. The two must agree, or the line would name the wrong end of
    // the road.
    const bool isHomeward = ownMarches::isHomeward(march.Status);
    const auto word = words.find(march.Status);
    const std::string usualWord = isHomeward ? "返回 " : "出征 ";
    return (word == words.end() ? usualWord : word->second) +
           coordinateText(isHomeward ? MapTile{Role.X, Role.Y} : MapTile{march.TargetX, march.TargetY});
}

}  // namespace

// Both the buttons and the title read the record at once, so recentFight must refer to one.
MapPopup newArmyRoadInfoDialog(const Row<FightRecord>& recentFight) {
    const auto menu = newPointMenu();
    menu->shrinksInPlace = true;
    addButtons(menu, recentFight);
    const auto box = menu->addTitleBox();
    uiMod::strokeText({.parent = box, .y = -15, .str = Role.NickName, .color1 = 1, .color2 = 12});
    addPlainTitleLine(box, describeErrand(*recentFight), {0, 15});
    return menu;
}

}  // namespace positionInfoDialog
