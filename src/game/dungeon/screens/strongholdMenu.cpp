// The menu over a stronghold of the dungeon's map, and the spy that it sends.
#include <fmt/format.h>

#include "game/common/battleDoors.h"
#include "game/common/map/menuSteps.h"
#include "game/dungeon/model/dungeonData.h"
#include "game/dungeon/model/dungeonMarches.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/screens/dungeonUi.h"
#include "game/rules/numberText.h"
#include "game/world/sceneNames.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"

namespace positionInfoDialog {
namespace {

// Own ground is recognised by its coordinates, not by the id of the point.
bool isOwn(const MapPoint& point) {
    return std::pair(point.x, point.y) == dungeonMod::getSelfDungeonNpcPos();
}

// The menu stays open behind the dialog and is closed from the callback handed to dungeonSpy, so
// backing out of the dialog leaves the player at the menu.
void confirmSpy(const PointMenu& menu, const MapPoint& target) {
    const auto content = display::newGroup();
    uiMod::plainText({.parent = content, .x = HALF_W, .y = HALF_H - 60, .str = target.name, .size = 28, .color = 10});
    uiMod::plainText({.parent = content,
                      .x = HALF_W,
                      .y = HALF_H - 20,
                      .str = fmt::format("(X: {}  Y: {})", target.x, target.y),
                      .size = 24,
                      .color = 10});
    const auto seconds = dungeonMod::getDungeonSpyTime(target.x, target.y);
    uiMod::plainText({.parent = content,
                      .x = HALF_W,
                      .y = HALF_H + 24,
                      .str = "侦察时间 : " + logicMod::transSecond(seconds),
                      .size = 24,
                      .color = 7});
    gameUiMod::showConfirmDialog({.title = "侦   察", .showG = content, .okListener = [menu, target] {
                                      dungeonMod::dungeonSpy(target.id, target.x, target.y, [menu] { menu->close(); });
                                  }});
}

void showTroops(const PointMenu& menu, const MapPoint& stronghold) {
    menu->close();
    // The own stronghold opens the own group's details directly; a friend's troops have to be
    // requested by id, and the reply opens the window.
    if (isOwn(stronghold)) return dungeonUi::groupDetailInfoDialog();
    dungeonData::request_11306(stronghold.id, dungeonUi::createFriendArmyInfo);
}

}  // namespace

// Chooses the buttons by whose stronghold it is: troops for the own or a friend's, spying and
// attacking for the rest. The title box with troop number and coordinates is common to both.
MapPopup newDungeonStrongHold(const Row<MapPoint>& point) {
    // Copied, so the button callbacks work with the point as it was when the menu opened, whatever
    // becomes of the row.
    const MapPoint stronghold = *point;
    const auto menu = newPointMenu();
    if (isOwn(stronghold) || stronghold.isFriend) {
        menu->addButtons({{"btn_world_army", "部队", [menu, stronghold] { showTroops(menu, stronghold); }}});
    } else {
        const auto spy = [menu, stronghold] { confirmSpy(menu, stronghold); };
        const auto attack = [menu, stronghold] {
            // The menu closes as soon as the preparation dialog is up, whether or not an attack
            // follows; atkFunc is what that dialog is given to send it.
            battlePrepareDialog::create({.battleType = enums::battleType::DUNGEON_BATTLE,
                                         .positionData = withLevelInName(stronghold),
                                         .atkFunc = atkFuncMod::dungeonAtk});
            menu->close();
        };
        menu->addButtons({spyButton(spy), attackButton(attack)});
    }
    const auto box = menu->addTitleBox();
    addTitleLine(box, fmt::format("部队: {}", stronghold.discipleNum), {0, -12});
    addTitleLine(box, fmt::format("X: {} Y: {}", stronghold.x, stronghold.y), {0, 14});
    return menu;
}

}  // namespace positionInfoDialog
