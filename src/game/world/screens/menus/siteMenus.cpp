/*
 * Builds the map menus for several kinds of sites, each as a point menu with buttons and mostly a
 * title with coordinates. The buttons reach dialogs, requests or the march screens, and thenClose
 * wraps those actions that must close the menu themselves. Whether a site belongs to the player or
 * the own alliance decides between entering and looking, and whether a tower can be attacked.
 * Handlers run later than the builders, so they own what they need by value.
 */
#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "game/alliance/model/allianceAction.h"
#include "game/common/allianceCard.h"
#include "game/common/battleDoors.h"
#include "game/common/convertMod.h"
#include "game/common/map/menuSteps.h"
#include "game/common/smallWidgets.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/world/model/mapDataMod.h"
#include "game/world/model/watchTowerMod.h"
#include "game/world/sceneNames.h"
#include "game/world/screens/watchTowerInfoDialog.h"
#include "game/world/screens/worldBuildingDialog.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/progressBars.h"
#include "ui/widgets/toast.h"

// The menus of forts, headquarters, towers, bosses and open land.
namespace positionInfoDialog {
namespace {

// Runs the action first and closes the menu afterwards, whatever the action did. An action that
// returns early still closes the menu.
std::function<void()> thenClose(const PointMenu& menu, std::function<void()> action) {
    return [menu, action = std::move(action)] {
        action();
        menu->close();
    };
}

void showAllianceCard(const MapPoint& headquarters) {
    // The id and the short name are copied into the callback, because the reply may come when the
    // headquarters reference is no longer valid. A missing allianceId is sent as an empty text.
    const std::string id = headquarters.allianceId.value_or("");
    allianceAction::request_11002(
        {.allianceId = id}, [id, tag = headquarters.shortName](const AllianceCardReply& card) {
            gameUiMod::createAllianceInfo(card, {.allianceId = id, .allianceName = card.Name, .shortName = tag});
        });
}

// Three things rule an attack out: the tower's rid is the player's own RoleGuid, it belongs to the
// own alliance, or it is still being built.
bool canAttackTower(const MapPoint& tower) {
    return tower.rid != runtime::data::Role.RoleGuid && !mapDataMod::isOwnAlliance(tower.allianceId) &&
           tower.status != towerStatus::building;
}

}  // namespace

MapPopup newDynFortDialog(const Row<MapPoint>& point) {
    // Works on a copy, so the name taken from the configuration does not change the shared row. A
    // configuration without a name gives an empty one; without a configuration the point keeps its
    // own.
    MapPoint fort = *point;
    if (fort.showCfg) fort.name = fort.showCfg->Name.value_or("");
    const auto menu = newPointMenu();
    const auto spy = [menu, fort] { showSpyDialog({.positionData = fort, .okListener = [menu] { menu->close(); }}); };
    // Only the attack target carries the level in its name; the spy dialog gets the plain fort.
    const auto attack = [menu, fort] { marchFromMenu(menu, withLevelInName(fort), enums::battleType::WM_BASE_BATTLE); };
    menu->addButtons({spyButton(spy), attackButton(attack)});
    addTitleLine(menu->addTitleBox(), coordinateText(fort.tile()));
    return menu;
}

MapPopup newAllnMainDialog(const Row<MapPoint>& headquarters) {
    const auto menu = newPointMenu();
    if (mapDataMod::isOwnAlliance(headquarters->allianceId)) {
        menu->addButtons({enterButton(convertMod::gotoAllnHeadquarters)});
    } else {
        menu->addButtons({informationButton([headquarters] { showAllianceCard(*headquarters); })});
    }
    addTitleLine(menu->addTitleBox(), coordinateText(headquarters->tile()));
    return menu;
}

MapPopup newWatchTowerDialog(const Row<MapPoint>& point, const TowerReply& state) {
    const MapPoint tower = *point;
    const auto menu = newPointMenu();
    const auto showDetails = [tower, state] { watchTowerInfoDialog::create(tower, state); };
    // Details are offered for any tower; the attack button is appended only when canAttackTower
    // allows it. attackFromMenu receives the menu itself, so that button is not wrapped in
    // thenClose.
    std::vector<MenuButton> buttons{{"btn_building_info", "详情", thenClose(menu, showDetails)}};
    if (canAttackTower(tower)) {
        buttons.push_back(
            attackButton([menu, tower] { attackFromMenu(menu, tower, enums::battleType::WORLD_TOWER_ATK); }));
    }
    menu->addButtons(buttons);

    const auto box = menu->addTitleBox(-120);
    gameUiMod::createCutProgressBar(
        {.parent = box, .y = -12, .barType = 3, .barName = "bar_green", .anchor = Anchor::center})
        ->setProgress(static_cast<double>(state.Durable), static_cast<double>(state.TotalDurable));
    // Uses the same y as the bar and is created after it, so the figures lie on top of the bar.
    gameUiMod::createDurableStrokeText(
        {.parent = box, .y = -12, .current = state.Durable, .total = state.TotalDurable, .size = 17});
    addTitleLine(box, coordinateText(tower.tile()), {0, 12});
    menu->addFavoriteStar(tower.tile(), tower.name + "(哨塔)");
    return menu;
}

// Both buttons close the menu after opening their screen. Unlike the other menus here, this one
// has no title box and shows no coordinates.
MapPopup newWorldBossInfoDialog(const Row<WorldBoss>& boss) {
    const auto menu = newPointMenu(80);
    const auto watch = [boss] { worldBossMod::enterBossFightScene(boss->Id.text()); };
    const auto attack = [boss] {
        battlePrepareDialog::create(
            {.battleType = enums::battleType::WORLD_BOSS_BATTLE, .boss = boss, .atkFunc = worldBossMod::worldBossAtk});
    };
    menu->addButtons(
        {{"btn_world_boss_challenge", "战况", thenClose(menu, watch)}, attackButton(thenClose(menu, attack))});
    return menu;
}

MapPopup newBlankAreaDialog(int x, int y, std::function<void()> relocate) {
    const auto menu = newPointMenu();
    const auto move = [relocate = std::move(relocate)] {
        // The check runs on the tap and not when the menu opens, so a march sent out in between
        // still blocks the move. One fight record is enough to refuse, and relocate is then not
        // called.
        if (!runtime::data::TbFightRecord.empty()) return gameUiMod::showMsgPopup("当前有队列出战,无法搬迁。");
        relocate();
    };
    menu->addHighlight();
    menu->addButtons({{"btn_world_move_to", "搬迁", thenClose(menu, move)},
                      {"btn_building_build", "建造", thenClose(menu, [x, y] { worldBuildingDialog::create(x, y); })}});
    uiMod::strokeText({.parent = menu->addTitleBox(),
                       .str = fmt::format("X: {} Y: {}", x, y),
                       .size = 22,
                       .color1 = 1,
                       .color2 = 12});
    return menu;
}

}  // namespace positionInfoDialog
