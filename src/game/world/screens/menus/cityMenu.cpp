/*
 * Builds the menu that opens on a player's city, with buttons that depend on whose city it is. The
 * own city offers buffs and the way in, an ally's offers its garrison, and any other offers spying
 * and attacking. Those two pass through checkCanHarm when tapped, which tells the player why a
 * city cannot be harmed and stops the action.
 */
#include "core/runtime/runtime.h"
#include "game/common/map/menuSteps.h"
#include "game/common/mapScenes.h"
#include "game/hud/sceneNames.h"
#include "game/rules/runtimeLookups.h"
#include "game/world/model/mapDataMod.h"
#include "game/world/model/marchRtUtils.h"
#include "game/world/sceneNames.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/sceneChange.h"
#include "ui/widgets/toast.h"

namespace positionInfoDialog {
namespace {

// One pair of texts for each hostile action, so that spying and attacking can share the same
// check.
struct Refusals {
    const char* whenProtected;
    const char* whenRuined;
};
constexpr Refusals spyRefusals{"江湖规矩，高挂免战牌的主城不能被侦察", "对方处于废墟状态,无法被侦查"};
constexpr Refusals attackRefusals{"江湖规矩，高挂免战牌的主城不能被攻打", "对方处于废墟状态,无法被攻打"};

void showNotice(const char* text) {
    gameUiMod::showConfirmDialog({.content = text, .haveCancel = false});
}

/// Tells the player why when the city must be left in peace.
bool checkCanHarm(const PointMenu& menu, const MapPoint& city, const Refusals& refusals) {
    constexpr int ruins = 2;
    // Protection is tested before ruins, so a city with both shows the protection notice. That
    // notice leaves the menu open, while the ruins popup closes it. A cityStatus of 1 passes; 2
    // and above are refused.
    if (city.isWarProtect) {
        showNotice(refusals.whenProtected);
        return false;
    }
    if (city.cityStatus >= ruins) {
        gameUiMod::showMsgPopup(refusals.whenRuined);
        menu->close();
        return false;
    }
    return true;
}

void attack(const PointMenu& menu, const MapPoint& city) {
    if (!checkCanHarm(menu, city, attackRefusals)) return;
    if (logicMod::isArmyCollect(city.x, city.y)) return showNotice("该区域已被己方驻守,无法攻击");
    attackFromMenu(menu, withLevelInName(city), enums::battleType::WM_BASE_BATTLE);
}

void showGarrison(const PointMenu& menu, MapTile tile) {
    // Looked up again on the tap, because the garrison found when the button was made may have
    // left since. The menu closes in either case.
    if (const auto garrison = rtUtils::fightRecord::getSelfDefendFight(tile.x, tile.y)) {
        enemyFriendFightUi::createWorldDefendInofDialog(garrison);
    } else {
        gameUiMod::showMsgPopup("当前目标没有驻防部队");
    }
    menu->close();
}

MenuButton garrisonButton(const PointMenu& menu, const MapPoint& city) {
    // With a garrison of the player's own on the tile the button shows its details; without one it
    // starts a march to defend the city.
    if (rtUtils::fightRecord::getSelfDefendFight(city.x, city.y)) {
        return {"btn_world_army", "驻防详情", [menu, tile = city.tile()] { showGarrison(menu, tile); }};
    }
    const auto march = [menu, city] {
        marchFromMenu(menu, withLevelInName(city), enums::battleType::SELF_DEFEND_FRIEND);
    };
    return {"btn_world_station", "驻防", march};
}

}  // namespace

MapPopup newPlayerInfoDialog(const Row<MapPoint>& point, int masterId, int roleLevel) {
    // A copy, so that the buttons act on the city as it was when the menu opened, whatever happens
    // to the row afterwards.
    const MapPoint city = *point;
    const bool isOwn = city.id == runtime::data::Role.RoleGuid;
    const auto menu = newPointMenu();
    const MenuButton lord = informationButton([id = city.id.text()] { showPlayerCard(id); });
    if (isOwn) {
        const MenuButton buffs{"btn_building_buff", "增益", [] { showCityBuffs(); }};
        menu->addButtons({lord, buffs, enterButton([] { gameUiMod::changeEffect(mapScenes::home); })}, narrowLayout);
    } else if (mapDataMod::isOwnAlliance(city.allianceId)) {
        menu->addButtons({lord, garrisonButton(menu, city)});
    } else {
        const auto spy = [=] {
            if (!checkCanHarm(menu, city, spyRefusals)) return;
            // Handed to the spy dialog as its okListener, so opening that dialog does not by
            // itself close the menu.
            const auto closeMenu = [menu] { menu->close(); };
            showSpyDialog({.positionData = city, .masterId = masterId, .roleLv = roleLevel, .okListener = closeMenu});
        };
        menu->addButtons({lord, spyButton(spy), attackButton([menu, city] { attack(menu, city); })}, narrowLayout);
    }
    addTitleLine(menu->addTitleBox(), coordinateText(city.tile()));
    if (!isOwn) menu->addFavoriteStar(city.tile(), favoriteRemark(city));
    return menu;
}

}  // namespace positionInfoDialog
