/*
 * Runs the world map screen: a scrolling tile map filled from the server area by area, with fog
 * where no visible square reaches. Moves and jumps of the view lead to fetchArea, whose reply ends
 * in placeFetchedPoints; elements placed or removed there open or close the sight they give. The
 * horizon data in mapDataMod decides what lies in fog, so it is changed before the tiles are. The
 * view is built in create, its data is loaded in willShow and dropped in willHide. Other code
 * reaches the scene through the worldMapView hooks filled at the end.
 */
#include "game/world/screens/worldMapScene.h"

#include "core/hooks.h"
#include "core/runtime/runtime.h"
#include "core/tables/clientSetting.h"
#include "game/common/mainUiMod.h"
#include "game/common/map/mapDynamicMod.h"
#include "game/common/map/mapElementMod.h"
#include "game/common/map/mapLineMod.h"
#include "game/common/map/mapPopup.h"
#include "game/common/mapScenes.h"
#include "game/world/model/exploration.h"
#include "game/world/model/horizon.h"
#include "game/world/model/mapDataMod.h"
#include "game/world/model/worldLookups.h"
#include "game/world/model/worldMapView.h"
#include "game/world/sceneNames.h"
#include "game/world/screens/fogInfoDialog.h"
#include "game/world/screens/map/moveDialog.h"
#include "game/world/screens/smallMapDialog.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/maskLayer.h"

namespace {

using runtime::data::Role;

// Tiles by which a request is shifted along the movement. Going from centre (100, 100) to (101,
// 99) asks for (103, 96).
constexpr MapTile lookAhead{2, 3};
constexpr double longestPan = 350;

/// It outlasts the visit.
std::optional<MapTile> lastFetchPoint;

// Tiles count from 1 to the world size on both axes. A tile inside the world comes back unchanged,
// which handleTap uses as its test.
MapTile nearestInWorld(MapTile tile) {
    const int size = worldMapLogicMod::getWorldSize();
    return {std::clamp(tile.x, 1, size), std::clamp(tile.y, 1, size)};
}

Point toPoint(MapTile tile) {
    return Point(tile.x, tile.y);
}

// The edge counts as inside, so a half width of 2 covers 5 by 5 tiles.
bool isInSquare(MapTile tile, MapTile centre, int halfWidth) {
    const Point apart = toPoint(tile) - toPoint(centre);
    return std::abs(apart.x) <= halfWidth && std::abs(apart.y) <= halfWidth;
}

int signOf(int number) {
    return (number > 0) - (number < 0);
}

// Sets the order in placeFetchedPoints, while the sight itself comes from the element's
// horizonRange. A type that gives sight but is not listed here would be placed among the rest, too
// late for tiles handled before it.
bool mayGiveSight(const MapPoint& point) {
    using enum enums::worldPointType;
    return point.type == PLAYER || point.type == ALLIANCE_HOME || point.type == WATCH_TOWER;
}

}  // namespace

// Callbacks that may run late ask here instead of holding the scene. A scene whose map no longer
// exists counts as not showing.
Shared<WorldMapScene> WorldMapScene::current() {
    const auto scene = scenes::current().as<WorldMapScene>();
    return scene && display::exists(scene->map_) ? scene : nullptr;
}

void WorldMapScene::create() {
    const auto backdrop =
        display::newImageRect(this, "assets/unpack/bg/world_map_under_bg.jpg", SCREEN_SIZE, SCREEN_CENTER);
    // Sets map_ and mapBgGroup, which the rest of create builds on.
    createTileMap();
    // The tiles cover it except while a change of scene zooms the map out.
    timer::everyFrame(backdrop, [backdrop, map = mapBgGroup, restingScale = mapBgGroup->xScale](Millis) {
        backdrop->isVisible = map->xScale < restingScale;
    });
    mapDataMod::initMapData();

    mapBgGroup->insert(
        mapElementMod::initAllCacheElement([this](int tileX, int tileY) { delMapElement(tileX, tileY); }));
    const auto toScreen = [this](int tileX, int tileY) { return map_->calContentPos(tileX, tileY); };
    lineLayer_ = mapLineMod::initLineMod(toScreen);
    map_->insert(lineLayer_);
    mapBgGroup->insert(mapDynamicMod::initMapDynamic());

    arrow_ = mapUiMod::createSelfArrow(
        {.parent = this,
         .calPosFunc = [toScreen](Point tile) { return toScreen(static_cast<int>(tile.x), static_cast<int>(tile.y)); },
         .viewPos = Point(Role.X, Role.Y)});
    coordinateBox_ = mapUiMod::createCoordinateSearch(map_, {HALF_W, 935});
    coordinateBox_->setCoordinateTxt({Role.X, Role.Y});
    addButtons();

    // The listener holds no scene, so a refresh that comes while another scene shows is ignored.
    mapDataMod::listenForRefresh([] {
        if (const auto scene = current()) scene->updateMap();
    });
}

void WorldMapScene::createTileMap() {
    // This uses coordinateBox_, which create fills after the map is made, so the map must not
    // report a new centre before then.
    const auto changeCentre = [this](MapTile centre) {
        coordinateBox_->setCoordinateTxt(centre);
        fetchArea(centre, {.looksAhead = true, .skipsRepeat = true});
    };
    // A change of centre looks ahead, while coming to rest asks for the very tile reached.
    map_ = tileMapUtils2::createMap(
        {.parent = this,
         .centre = nearestInWorld({Role.X, Role.Y}),
         .getPosElementListner = mapElementMod::getPosElement,
         .tileTapListener = [this](const Shared<TileGroup>& group) { handleTap(group); },
         .moveUpdateListner = [this](MapTile) { followMap(); },
         .moveOtherPosListner = changeCentre,
         .stopMoveListener = [this](MapTile centre) { fetchArea(centre, {.skipsRepeat = true}); },
         .tileMoveListener = [](MapTile gone) { mapDataMod::removeXYInBackupCoordinate(gone.x, gone.y); }});
    mapBgGroup = map_->scrollGroup;
}

void WorldMapScene::addButtons() {
    const auto addButton = [this](const char* name, Point place, std::function<void()> action) {
        const auto button = display::newGroup(this, place);
        imageMod::create(button, "button", 1, name)->setScale(clientSetting->ui.btnScale);
        button->onTap([] {});
        gameUiMod2::btnClick(button, std::move(action));
    };
    addButton("btn_collect", {60, 840},
              [] { worldScenes::collect.show({.effect = scenes::Effect::fromBottom, .time = 400ms}); });
    addButton("btn_small_map", {60, 940},
              [this] { timer::after(this, 1ms, [this] { smallMapDialog::create(map_); }); });
}

void WorldMapScene::willShow() {
    musicMod::play(sounds::worldMusic);
    mainUiMod::createMainUi({.parent = this})->show(true);
    // The main UI has just been added to the scene, so the arrow is raised again.
    arrow_->toFront();
    // Without coordinates the view opens on the player's own tile. This request also asks for the
    // visible squares; the other calls of recentre leave them out.
    recentre({params.x.value_or(Role.X), params.y.value_or(Role.Y)}, true);
}

void WorldMapScene::didShow() {
    gameUiMod::scaleEffectFunc();
    mapLineMod::updateRoad();
}

// Empties the shared map modules for the next visit. lastFetchPoint stays, but recentre does not
// skip repeats, so the next visit still fetches.
void WorldMapScene::willHide() {
    menu_.forget();
    mapLineMod::cleanAllMarchRoad();
    mapElementMod::cleanAllCacheElement();
    mapDataMod::cleanAllData(true);
    mapDynamicMod::cleanMapDynamic();
    map_->cleanMap();
    musicMod::stop(true);
    if (const auto hud = mainUiMod::currentMainUi()) hud->removeChatTimer();
}

void WorldMapScene::release() {
    SceneWith::release();
    menu_.forget();
}

void WorldMapScene::viewEfffectClean() {
    map_->stop();
    menu_.hide();
    lineLayer_->isVisible = false;
}

// The repeat check takes the tile as given, while lastFetchPoint holds the shifted one. After
// looking ahead to (103, 96), coming to rest on (103, 96) therefore sends nothing.
void WorldMapScene::fetchArea(MapTile tile, Fetch how) {
    if (how.skipsRepeat && tile == lastFetchPoint) return;
    if (how.looksAhead) {
        // This relies on getCurPos still giving the old centre. Where a coordinate is equal, its
        // sign is 0 and it is not shifted.
        const MapTile before = map_->getCurPos();
        tile = {tile.x + lookAhead.x * signOf(tile.x - before.x), tile.y + lookAhead.y * signOf(tile.y - before.y)};
    }
    // When the shifted tile lies in fog nothing is sent, and lastFetchPoint keeps its earlier
    // value.
    if (!how.isForced && !mapDataMod::judgeHorizon(tile.x, tile.y)) return;

    // Clamped because the shift can pass the edge of the world, and set when the request goes out
    // rather than when the reply comes.
    lastFetchPoint = nearestInWorld(tile);
    const auto placePoints = [] {
        if (const auto scene = current()) scene->placeFetchedPoints();
    };
    mapDataMod::askServerData(lastFetchPoint->x, lastFetchPoint->y, placePoints, how.wantsVisibleSquares);
}

// Works on the tiles the map holds when the reply arrives, wherever the view has moved since.
// Tiles without a point are passed over.
void WorldMapScene::placeFetchedPoints() {
    const auto groups = map_->tileGroups();
    // The reply may have brought visible squares that the tiles were filled without.
    for (const auto& group : groups) {
        const MapTile tile = group->tile;
        if (group->content.fog && mapDataMod::judgeHorizon(tile.x, tile.y)) map_->removeFog(tile.x, tile.y, true);
    }
    // What gives sight comes first, as a tile under fog refuses everything else.
    for (const bool givesSight : {true, false}) {
        for (const auto& group : groups) {
            const auto point = mapDataMod::getPoint(group->tile.x, group->tile.y);
            if (!point || mayGiveSight(*point) != givesSight) continue;
            // A tower placed in the first pass opens its square through addMapElement, so the
            // second pass finds those tiles clear.
            addMapElement(point->x, point->y, mapElementMod::getServerPosElement(point->x, point->y));
        }
    }
}

void WorldMapScene::recentre(MapTile tile, bool wantsVisibleSquares) {
    mapUiMod::closeInfoGroup();
    menu_.forget();
    mapDataMod::cleanAllData();
    // Forced, as the target may lie in fog. It comes before the jump, so if gotoPos reports this
    // same centre, lastFetchPoint already holds it and no second request goes out.
    fetchArea(tile, {.isForced = true, .wantsVisibleSquares = wantsVisibleSquares});
    map_->gotoPos(tile.x, tile.y);
    followMap();
}

// Brings roads, arrow and menu into step with the map. It reads the map's position, so it has to
// run after the map has moved.
void WorldMapScene::followMap() {
    mapLineMod::restAllMarchRoad();
    arrow_->resetAngle(toPoint(map_->getCurPos()));
    menu_.follow(*map_);
}

void WorldMapScene::gotoPos(int tileX, int tileY, bool animate) {
    if (!animate) return recentre({tileX, tileY});

    const MapTile centre = map_->getCurPos();
    // The group moves against the direction of travel by a fifth of the distance, up to longestPan
    // on each axis. A target 1000 to the right gives -200; one 3000 to the right gives -600, held
    // to -350.
    const Point pan = (map_->calContentPos(centre.x, centre.y) - map_->calContentPos(tileX, tileY)) * 0.2;
    const auto blocker = uiMod::createTouchBlocker(this);
    // The glide covers just part of the way; recentre then makes the real jump. The blocker must
    // go here, or touches would stay blocked.
    const auto arrive = [this, blocker, tileX, tileY] {
        blocker->removeSelf();
        recentre({tileX, tileY});
    };
    tween::to(mapBgGroup, {.time = 300ms,
                           .x = std::clamp(pan.x, -longestPan, longestPan),
                           .y = std::clamp(pan.y, -longestPan, longestPan),
                           .delta = true,
                           .easing = easing::inCubic,
                           .onUpdate = [](double) { mapLineMod::restAllMarchRoad(); },
                           .onComplete = arrive});
}

void WorldMapScene::updateMap() {
    recentre(map_->getCurPos());
}

void WorldMapScene::openHorizon(int tileX, int tileY, int halfWidth, bool fetches) {
    // Filed first, because fetchArea would otherwise turn down a tile that is still in fog.
    mapDataMod::addWorldHorizonData(tileX, tileY, halfWidth);
    if (fetches) fetchArea({tileX, tileY}, {});
    for (const auto& group : map_->tileGroups()) {
        if (!group->content.fog || !isInSquare(group->tile, {tileX, tileY}, halfWidth)) continue;
        map_->removeFog(group->tile.x, group->tile.y, !mapBgGroup->scaleEffectComplete);
    }
}

// Squares may overlap, so fog returns where no other square reaches. With half width 2 around (10,
// 10) and (13, 10), closing the first leaves (11, 10) clear and covers (9, 10). The square must be
// removed before judgeHorizon is asked, or it would still count.
void WorldMapScene::closeHorizon(int tileX, int tileY, int halfWidth) {
    mapDataMod::removeWorldHorizonData(tileX, tileY, halfWidth);
    for (const auto& group : map_->tileGroups()) {
        const MapTile tile = group->tile;
        if (!isInSquare(tile, {tileX, tileY}, halfWidth) || mapDataMod::judgeHorizon(tile.x, tile.y)) continue;
        // The border and the fixed buildings are never under fog.
        if (worldMapLogicMod::isBeyondWorld(tile.x, tile.y) || mapElementMod::findNpcBuilding(tile.x, tile.y)) continue;
        map_->addMapElement(tile.x, tile.y, mapElementMod::createMapFog(), true);
    }
}

// A null element, or one the map refuses, opens no sight, so no square is filed for something that
// is not on the map.
void WorldMapScene::addMapElement(int tileX, int tileY, const MapElement& element) {
    if (!element || !map_->addMapElement(tileX, tileY, element)) return;
    if (element->horizonRange) openHorizon(tileX, tileY, *element->horizonRange);
}

// The map hands back a half width for each sight that went with what it removed, and each closes
// one square.
void WorldMapScene::delMapElement(int tileX, int tileY) {
    for (const int halfWidth : map_->delTileGroupElement(tileX, tileY)) closeHorizon(tileX, tileY, halfWidth);
}

// A tap beyond the world does nothing. An open menu takes the tap and closes; otherwise the tile
// flashes first and actOn follows.
void WorldMapScene::handleTap(const Shared<TileGroup>& group) {
    if (group->tile != nearestInWorld(group->tile)) return;
    if (menu_.hasContent()) {
        menu_.forget();
    } else {
        // A glide may move the group on to another tile during the flash.
        map_->tapEffect(group, [this, tile = group->tile] {
            // If the tile has left the map meanwhile, the tap is dropped.
            if (const auto tapped = map_->findTileGroup(tile)) actOn(*tapped);
        });
    }
    mapUiMod::closeInfoGroup();
}

// Fog is tested first, so a tile in fog leads to exploring, whatever else it holds.
void WorldMapScene::actOn(const TileGroup& group) {
    if (group.content.fog) {
        explore(group.tile);
    } else if (group.content.element) {
        menu_.showFor(map_, MapElement(group.content.element));
    } else {
        openBlankMenu(group);
    }
}

void WorldMapScene::explore(MapTile tile) {
    musicMod::play(sounds::click);
    // The sight is lent for exploration::revealTime. The same tile and half width must be taken
    // back as were filed.
    const auto reveal = [this, tile](int halfWidth) {
        openHorizon(tile.x, tile.y, halfWidth, true);
        timer::after(map_, exploration::revealTime, [=, this] { closeHorizon(tile.x, tile.y, halfWidth); });
    };
    fogInfoDialog::create(tile.x, tile.y, owned(map_, reveal));
}

void WorldMapScene::openBlankMenu(const TileGroup& group) {
    musicMod::play(sounds::emptyGround);
    // The target and, below, the player's present tile are copied now, since the group and Role
    // may change before the move is done.
    const MapTile tile = group.tile;
    // The new sight opens before the old closes, so that fog returns only where the two do not overlap.
    const auto onMoved = owned(map_, [this, tile, old = MapTile{Role.X, Role.Y}] {
        addMapElement(tile.x, tile.y, mapElementMod::getServerPosElement(tile.x, tile.y));
        map_->delTileGroupElement(old.x, old.y);
        // The half width is given outright instead of taken from what delTileGroupElement returns,
        // so the old square closes even if its tile is not on the map.
        closeHorizon(old.x, old.y, enums::horizonRangeType::PLAYER);
        followMap();
    });
    const auto relocate = [tile, onMoved] { mapUiMod::createMoveDialog(tile.x, tile.y, onMoved); };

    const auto holder = display::newGroup();
    mapUiMod::fillHolder(holder, positionInfoDialog::newBlankAreaDialog(tile.x, tile.y, relocate));
    menu_.show(map_, holder, group.position());
}

const scenes::Entry<WorldMapScene> entry{mapScenes::worldScene};

// Hooks that act on the scene look it up at each call and do nothing while the map is not showing.
const hookWiring::Answer answer{[] {
    worldMapView::isShown = [] { return static_cast<bool>(WorldMapScene::current()); };
    worldMapView::gotoPos = [](int x, int y, bool animate) {
        if (const auto scene = WorldMapScene::current()) scene->gotoPos(x, y, animate);
    };
    worldMapView::updateRoads = mapLineMod::updateRoad;
    worldMapView::drawOthersRoad = mapLineMod::createOthersMarchRoad;
    worldMapView::removeRoad = [](std::string id) { mapLineMod::removeRoadById(id); };
    worldMapView::removeElement = [](int x, int y) {
        mapUiMod::closeInfoGroup();
        mapElementMod::deleteElement(x, y);
    };
    worldMapView::addElement = [](int x, int y, bool showEffect) {
        const auto scene = WorldMapScene::current();
        // Without a scene the element is not looked up, so one null test covers both cases.
        const auto element = scene ? mapElementMod::getServerPosElement(x, y) : nullptr;
        if (!element) return;
        scene->addMapElement(x, y, element);
        if (showEffect && element->isUse) element->showEffect();
    };
    worldMapView::setWatchTowerStatus = mapElementMod::setWatchTowerStatus;
    worldMapView::setOnFire = mapElementMod::setPlayerOnFire;
    worldMapView::setOnSmoke = mapElementMod::setPlayerOnSmoke;
    worldMapView::setShield = mapElementMod::setPlayerShield;
    worldMapView::setPlayerInBattle = mapElementMod::setPlayerInBattle;
    worldMapView::setMonsterInBattle = mapElementMod::setMonsterInBattle;
    worldMapView::setLifePercent = [](int x, int y, double fraction) {
        // The hook receives a tile and not what stands on it, so both setters are called.
        mapElementMod::setMonsterLifePercent(x, y, fraction);
        mapElementMod::setPlayerLifePercent(x, y, fraction);
    };
    worldMapView::setOccupier = mapElementMod::setResPosOccupy;
    worldMapView::openHorizon = [](int x, int y, int halfWidth) {
        if (const auto scene = WorldMapScene::current()) scene->openHorizon(x, y, halfWidth);
    };
    worldMapView::closeHorizon = [](int x, int y, int halfWidth) {
        if (const auto scene = WorldMapScene::current()) scene->closeHorizon(x, y, halfWidth);
    };
}};
