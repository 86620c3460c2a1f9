// The map of the open dungeon: its layout's ground, the strongholds and the marches, under the dungeon's own HUD.
#include <set>

#include "core/tables/clientSetting.h"
#include "game/common/mainUiMod.h"
#include "game/common/map/cityElement.h"
#include "game/common/map/homeArrow.h"
#include "game/common/map/mapDynamicMod.h"
#include "game/common/map/mapElementMod.h"
#include "game/common/map/mapLineMod.h"
#include "game/common/map/mapPopup.h"
#include "game/common/map/openMenu.h"
#include "game/common/map/tileMapUtils.h"
#include "game/dungeon/model/dungeonLayout.h"
#include "game/dungeon/model/dungeonMap.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/model/dungeonPoints.h"
#include "game/dungeon/model/localDungeonMod.h"
#include "game/dungeon/sceneNames.h"
#include "game/dungeon/screens/dungeonUi.h"
#include "game/dungeon/screens/picturePreload.h"
#include "game/world/model/mapDataMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/sceneChange.h"

namespace {

// Tiles are numbered from 1 to this value on both axes; the map's size and the tap check in
// isOnMap both use it.
constexpr int mapSide = 20;
/// Where the arrow is first aimed from.
constexpr Point arrowStart{5, 5};

/// The sheets of the strongholds' fall and of the attacks' clash, which the loading screen leaves to their first use:
/// decoded then, each stalls the map for a tenth of a second in the middle of the fighting.
constexpr const char* effectSheets[] = {"assets/pack/sprite3.png", "assets/pack/sprite4.png"};

/// The pictures that the dungeon will show before long, and the prologue's speakers.
dungeonPictures::Held preloadPictures() {
    // The effect sheets are wanted in every dungeon. A local dungeon adds the portraits of its
    // dialogue on top of them.
    std::vector<std::string> paths(std::begin(effectSheets), std::end(effectSheets));
    if (dungeonMod::checkIsLocalDungeon()) {
        // A set, because one speaker usually has many dialogue rows: rows with the images 3, 3 and
        // 7 add two portraits, not three.
        std::set<int> speakers;
        bool roleSpeaks = false;
        for (const auto& [id, row] : localDungeonMod::getScript().dialogCfg) {
            // The role's own rows do not use their ImgId: however many there are, they set one
            // flag, which adds a single portrait below.
            if (row.IsRole) {
                roleSpeaks = true;
            } else {
                speakers.insert(row.ImgId);
            }
        }
        for (const int image : speakers) paths.push_back(dungeonPictures::portraitOf(false, image));
        if (roleSpeaks) paths.push_back(dungeonPictures::portraitOf(true, 0));
    }
    // The result has to be kept by the caller; the scene stores it in pictures_ until release().
    return dungeonPictures::preload(paths);
}

// Both ends are inclusive, so (1, 20) is on the map while (0, 5) and (21, 5) are not.
bool isOnMap(MapTile tile) {
    return tile.x >= 1 && tile.x <= mapSide && tile.y >= 1 && tile.y <= mapSide;
}

// Joins three roles: the scene with its life cycle, the map screen that shared map code talks to,
// and the DungeonMap through which the dungeon's model changes what is drawn. create() fills the
// model from the reply and builds the layers over it, didShow() moves to the starting tile, and
// willHide() empties the shared modules again. They are reached through free functions rather than
// owned here, so anything newly set up in create() needs its counterpart in willHide().
class DungeonScene : public scenes::SceneWith<DungeonReply>, public gameUiMod::MapScene, public dungeonMod::DungeonMap {
public:
    void updateWorldMap() override { mapLineMod::updateDungeonRoad(); }
    void moveMap(double vx, double vy) override { map_->moveMap2(vx, vy); }
    void removeRoadById(const std::string& id) override { mapLineMod::removeRoadById(id); }
    void showDungeonFinishBox(bool isPassed) override { dungeonUi::showDungeonFinishBox(isPassed); }

    // Lists every known point that is not friendly. The own stronghold is left out by its position
    // as well, so it does not count as an enemy even if its point lacks the friend flag.
    std::vector<std::pair<int, int>> enemyTiles() const override {
        std::vector<std::pair<int, int>> tiles;
        const auto own = dungeonMod::getSelfDungeonNpcPos();
        for (const auto& [tile, point] : mapDataMod::getMapDataList()) {
            if (!point->isFriend && std::pair(tile.x, tile.y) != own) tiles.emplace_back(tile.x, tile.y);
        }
        return tiles;
    }

    // An empty result means that no point is known at the tile, which differs from a stronghold
    // with 0 guards.
    std::optional<std::int64_t> guardsAt(int x, int y) const override {
        const auto point = mapDataMod::getPoint(x, y);
        return point ? std::optional(point->discipleNum) : std::nullopt;
    }

    // Changes the number in the map data and does no redrawing itself. A tile without a point is
    // ignored.
    void setGuardsAt(int x, int y, std::int64_t number) override {
        if (const auto point = mapDataMod::getPoint(x, y)) point->discipleNum = number;
    }

    void setPlayerOnFire(int x, int y, bool on) override { mapElementMod::setPlayerOnFire(x, y, on); }
    void createEleSmoke(int x, int y) override { mapElementMod::setPlayerOnSmoke(x, y); }
    // Switching it off resets the mark to nobody, whichever side had fallen there. A tile without
    // a city is skipped, as in setDungeonFallen.
    void setDungeonAllDie(int x, int y, bool on) override {
        if (const auto city = mapElementMod::findPlayer(x, y)) {
            city->setDungeonAllDie(on ? CityElement::Fallen::enemy : CityElement::Fallen::nobody);
        }
    }

    void setDungeonFallen(int x, int y, bool isOwnSide) override {
        if (const auto city = mapElementMod::findPlayer(x, y)) {
            city->setDungeonAllDie(isOwnSide ? CityElement::Fallen::self : CityElement::Fallen::enemy);
        }
    }
    void drawScriptedMarch(const Row<DungeonNpcMarch>& march, bool isFriend) override {
        mapLineMod::createDungeonEnemyRoad(march, isFriend, true);
    }

private:
    void create() override {
        // Has to come first: the ground's picture path and the element lookup below both depend on
        // the layout number.
        style_ = dungeonMod::layoutNumber(params.MapStyle);
        map_ = tileMapUtils::createMap(
            {.parent = this,
             .centre = {1, 1},
             .size = mapSide,
             .tileImgPath = dungeonMod::getDungeonBasePath(style_),
             .getPosElementListner = [style = style_](int x,
                                                      int y) { return mapElementMod::getDungeonElement(x, y, style); },
             .tileTapListener = [this](const Shared<TileGroup>& group) { handleTap(group); },
             .moveUpdateListner = [this](MapTile) { followMap(); }});
        mapBgGroup = map_->scrollGroup;

        // The model is loaded from the reply before the layers are built on it; the arrow, for
        // one, asks dungeonMod for its target.
        dungeonMod::initDungeonRuntime(params);
        mapDataMod::initDungeonMapData();
        mapDataMod::saveDungeonMapData(params);
        mapBgGroup->insert(
            mapElementMod::initAllCacheElement([map = map_](int x, int y) { map->delTileGroupElement(x, y); }));
        mapBgGroup->insert(mapDynamicMod::initMapDynamic());
        // Shared by the march lines and the arrow, so that both turn a tile into the same place.
        // It captures the map's handle instead of the scene.
        const auto toScreen = [map = map_](int x, int y) { return map->calContentPos(x, y); };
        lineLayer_ = mapLineMod::initLineMod(toScreen);
        map_->insert(lineLayer_);
        mapLineMod::updateDungeonRoad();
        arrow_ = mapUiMod::createSelfArrow(
            {.parent = this,
             .calPosFunc =
                 [toScreen](Point tile) { return toScreen(static_cast<int>(tile.x), static_cast<int>(tile.y)); },
             .viewPos = arrowStart,
             .findTarget =
                 [] {
                     // Asked anew at each call instead of being stored, so the arrow follows the
                     // position that dungeonMod currently holds.
                     const auto [x, y] = dungeonMod::getSelfDungeonNpcPos();
                     return std::optional(Point(x, y));
                 },
             .listener = [this] { gotoOwnStronghold(); }});
        // Runs for a reply that names an extra configuration, once the map, the lines and the
        // arrow exist.
        if (params.ExtraCfgId) localDungeonMod::afterDataInit(*params.ExtraCfgId);

        insert(dungeonUi::initDungeonUi(params));
        pictures_ = preloadPictures();
    }

    void willShow() override {
        musicMod::play(sounds::worldMusic);
        mainUiMod::createMainUi({.parent = this, .isChatTimer = true})->show(true);
        // The main UI has just been added to the same parent, so the arrow is raised again to stay
        // above it.
        arrow_->toFront();
    }

    void didShow() override {
        // A layout may name its own starting tile; without one the view opens on the player's
        // stronghold.
        const auto [x, y] = dungeonMod::getDungeonBeginPos(style_).value_or(dungeonMod::getSelfDungeonNpcPos());
        gotoPos(x, y);
        gameUiMod::scaleEffectFunc(true);
    }

    void willHide() override {
        menu_.forget();
        dungeonMod::cleanDungeonRuntime();
        // This also cancels the HUD's timers, which would otherwise go on asking dungeonMod for
        // numbers after its runtime has been cleared.
        dungeonUi::cleanDungeonUi();
        mapElementMod::cleanAllCacheElement();
        mapDynamicMod::cleanMapDynamic();
        mapDataMod::cleanAllData();
        mapLineMod::cleanAllMarchRoad();
        map_->cleanMap();
        musicMod::stop(true);
        if (const auto hud = mainUiMod::currentMainUi()) hud->removeChatTimer();
    }

    void release() override {
        SceneWith::release();
        menu_.forget();
        // The preloaded pictures are let go here and not in willHide(), so they stay held while
        // the scene is being hidden.
        pictures_.clear();
    }

    // Quiets the view without tearing it down: the menu is hidden instead of forgotten, and the
    // lines stay built but invisible.
    void viewEfffectClean() override {
        map_->stop();
        menu_.hide();
        lineLayer_->isVisible = false;
    }

    void gotoPos(int x, int y) override {
        mapUiMod::closeInfoGroup();
        menu_.forget();
        map_->gotoPos(x, y);
        // Called directly so that the lines, the arrow and the menu match the new centre without
        // depending on the map's move listener.
        followMap();
    }

    void gotoOwnStronghold() {
        mapUiMod::closeInfoGroup();
        menu_.forget();
        const auto [x, y] = dungeonMod::getSelfDungeonNpcPos();
        gotoPos(x, y);
    }

    // Brings everything that depends on the map's position up to date. It runs on each reported
    // move as well as after a jump, so it should stay cheap.
    void followMap() {
        mapLineMod::restAllMarchRoad();
        const MapTile centre = map_->getCurPos();
        arrow_->resetAngle(Point(centre.x, centre.y));
        menu_.follow(*map_);
    }

    void handleTap(const Shared<TileGroup>& group) {
        // Taps beyond the edge are dropped before anything else, so they do not close an open menu
        // either.
        if (!isOnMap(group->tile)) return;
        // With a menu open, a tap just closes it; opening the menu of another stronghold takes a
        // second tap.
        if (menu_.hasContent()) {
            menu_.forget();
            mapUiMod::closeInfoGroup();
            return;
        }
        mapUiMod::closeInfoGroup();
        map_->tapEffect(group, [this, tile = group->tile] {
            // The tile is looked up again when the tap effect calls back, since its group or
            // element may have changed since the tap. Bare ground has no element and opens no
            // menu.
            const auto tapped = map_->findTileGroup(tile);
            if (tapped && tapped->content.element) menu_.showFor(map_, MapElement(tapped->content.element));
        });
    }

    int style_ = 1;
    DungeonTileMap map_;
    Group lineLayer_;
    Shared<mapUiMod::SelfArrowObject> arrow_;
    OpenMenu menu_;
    dungeonPictures::Held pictures_;
};

}  // namespace

const scenes::Entry<DungeonScene> entry{dungeonScenes::dungeon};
