/*
 * Builds the map menu over a resource mine, with buttons that depend on who is there. An own
 * gathering march comes first and offers details and return; otherwise the choice runs from a free
 * mine over one held by the own alliance to one held by somebody else. The handlers keep a copy of
 * the point as it was when the menu was built, while the return button looks its march up afresh.
 */
#include "game/common/map/menuSteps.h"
#include "game/world/model/gathering.h"
#include "game/world/model/mapDataMod.h"
#include "game/world/sceneNames.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/labels.h"

namespace positionInfoDialog {
namespace {

void addTitle(const PointMenu& menu, const MapPoint& mine) {
    const std::vector<std::string> wordsByResource{"晶", "铁", "木", "粮", "银", "宝"};
    const auto box = menu->addTitleBox();
    const auto addText = [&box](double left, uiMod::Caption text) {
        uiMod::strokeText({.parent = box, .x = left, .y = -15, .str = std::move(text), .anchor = Anchor::left});
    };
    addText(-80, nth(wordsByResource, static_cast<int>(mine.type)));
    const auto icon = imageMod::create(box, "other", 1, yieldIcon(mine), {-35, -15});
    // Starts at the icon's right edge, so the amount follows the picture's real width.
    addText(icon->boundsInParent().xMax, mine.resNum);
    addPlainTitleLine(box, coordinateText(mine.tile()), {-25, 15});
    menu->addFavoriteStar(mine.tile(), favoriteRemark(mine));
}

void addGatheringButtons(const PointMenu& menu, const MapPoint& mine) {
    // A successful return redraws the marches, and that closes the menu.
    const auto bringHome = [menu, tile = mine.tile()] {
        // Searched again on the tap, since the march found while building the menu may have ended
        // by then. In that case the menu just closes.
        const auto march = gathering::findMarch(tile);
        march ? recallGatherers(march) : menu->close();
    };
    menu->addButtons({{"btn_world_explain", "详情", [mine] { showResDetailDialog(mine); }},
                      {"btn_world_return", "返回", bringHome}});
}

void addButtons(const PointMenu& menu, const MapPoint& mine) {
    if (gathering::findMarch(mine.tile())) return addGatheringButtons(menu, mine);

    // The march gets a copy with the level in its name and the enemy flag set. The player card and
    // the spy dialog use the unchanged point.
    MapPoint target = withLevelInName(mine);
    target.isEnemy = mine.defendName.has_value();
    const auto march = [menu, target] { marchFromMenu(menu, target, enums::battleType::WM_RESOURCE_BATTLE); };
    const MenuButton rules{"btn_world_explain", "说明", [] { showMineRules(); }};
    if (!mine.defendName) return menu->addButtons({rules, {"btn_world_occupy", "采集", march}});

    const MenuButton occupier = informationButton([mine] { showPlayerCard(mine.defendId); });
    // A mine held by the own alliance offers neither attack nor scouting. This test has to come
    // after the one for a free mine, since the occupier button needs a defendId.
    if (mapDataMod::isOwnAlliance(mine.allianceId)) return menu->addButtons({rules, occupier});

    const auto spy = [menu, mine] { showSpyDialog({.positionData = mine, .okListener = [menu] { menu->close(); }}); };
    menu->addButtons({occupier, rules, attackButton(march), spyButton(spy)});
}

}  // namespace

MapPopup newResInfoDialog(const Row<MapPoint>& mine) {
    const auto menu = newPointMenu();
    addButtons(menu, *mine);
    addTitle(menu, *mine);
    return menu;
}

}  // namespace positionInfoDialog
