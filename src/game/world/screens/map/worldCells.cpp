// What a tile of the world shows: the fixed layers, the fog and the server's points.

#include "game/common/map/elementPools.h"
#include "game/common/map/mapElementMod.h"
#include "game/world/model/horizon.h"
#include "game/world/model/mapDataMod.h"

namespace mapElementMod {
namespace {

namespace world = worldMapLogicMod;
using enums::worldPointType;
using world::FixedObject;

TileContent borderContent(int x, int y) {
    const auto terrain = world::getBorderTerrain(x, y);
    const auto decoration = world::getBorderDecorate(x, y);
    return {.decorate = decoration ? createMapDecorate(*decoration) : nullptr,
            .terrain = createMapTerrain(terrain.tileId, terrain.direction)};
}

// Returns the mine only when it was newly taken from the pool. One that already stands on the tile
// is updated in place, and the result is null. Either way its occupier is set to hidden.
MapElement exhaustedMine(int resourceType, MapTile tile) {
    if (!ResourceElement::hasLook(resourceType)) return {};
    const auto placed = pools()->mines.at(tile);
    const auto mine = placed ? placed : pools()->mines.take(resourceType, tile);
    mine->setOccupy(world::Occupier::hidden);
    return placed ? nullptr : mine;
}

MapElement fixedElement(const FixedObject& object, MapTile tile) {
    if (object.kind == FixedObject::Kind::richResource) return exhaustedMine(object.id, tile);
    Shared<FixedElement> element;
    if (object.kind == FixedObject::Kind::scenery) {
        element = pools()->scenery.take(object.id, tile);
    } else {
        const auto piece = pools()->npcBuildings.take(object.imageId, tile);
        piece->show(object, pools()->bossLayer);
        element = piece;
    }
    element->setFort(world::getDungeonFortCfg(tile.x, tile.y));
    return element;
}

/// Shows the point on the element that stands on its tile, or else on a new one, which is returned.
template <class Kind>
Shared<Kind> showOrRefresh(ElementPool<Kind>& pool, int look, const Row<MapPoint>& point) {
    const auto placed = pool.at(point->tile());
    const auto element = placed ? placed : pool.take(look, point->tile());
    element->show(point);
    return placed ? nullptr : element;
}

MapElement cityFor(const Row<MapPoint>& point) {
    // A city already on the tile only gets the new point data. showCity is not called for it,
    // unlike showOrRefresh, which calls show in both cases.
    if (const auto placed = findPlayer(point->x, point->y)) {
        placed->posData = point;
        return {};
    }
    const auto city = pools()->cities.take(CityElement::lookOf(*point), point->tile());
    city->showCity(point);
    return city;
}

MapElement monsterFor(const Row<MapPoint>& point) {
    const auto monster = showOrRefresh(pools()->monsters, MonsterElement::lookOf(point->monsterType), point);
    // Only a monster just taken from the pool is turned, so a refresh does not make a standing one
    // change direction.
    if (monster) monster->faceAtRandom();
    return monster;
}

MapElement dynamicMonsterFor(const Row<MapPoint>& point) {
    // Shown as a fort, the point takes its element from the city pool, with elmType as the look. A
    // showType that is neither fort nor monster shows nothing.
    if (point->showType == MapPoint::shownAsFort) {
        const auto fort = pools()->cities.take(point->elmType, point->tile());
        fort->showFort(point);
        return fort;
    }
    if (point->showType != MapPoint::shownAsMonster) return {};
    const auto monster = pools()->monsters.take(MonsterElement::lookOf(point->elmType), point->tile());
    monster->faceAtRandom();
    monster->show(point);
    return monster;
}

}  // namespace

// Fills the tile in an order the later steps rely on: the fixed element and the fog decide whether
// the server's point is looked up, and the element that results decides whether there is room for
// a decoration. Beyond the world there is only border terrain, perhaps with a decoration.
TileContent getPosElement(int x, int y) {
    if (world::isBeyondWorld(x, y)) return borderContent(x, y);

    TileContent content;
    if (const auto terrain = world::getWorldTerrain(x, y)) {
        content.terrain = createMapTerrain(terrain->tileId, terrain->direction);
    }
    const auto fixed = world::getWorldResource(x, y);
    if (fixed) content.element = fixedElement(*fixed, {x, y});
    if (content.element) content.element->isStatic = true;

    if (!mapDataMod::judgeHorizon(x, y)) {
        // A fixed building outside the horizon gets no fog; its tile is entered in the horizon
        // data instead. Scenery out there keeps its element and gets fog as well.
        if (fixed && fixed->kind == FixedObject::Kind::building) {
            mapDataMod::addWorldHorizonData(x, y, 0);
        } else {
            content.fog = createMapFog();
        }
    }
    // A fixed element or fog keeps the server's point off the tile. A fixed mine that was already
    // placed leaves the element empty, so without fog its point is still looked up here.
    if (!content.element && !content.fog) content.element = getServerPosElement(x, y);

    if (!content.element || content.element->isMonster) {
        if (const auto decoration = world::getWorldDecorate(x, y)) content.decorate = createMapDecorate(*decoration);
    }
    // The decoration was made after the element, which is brought forward so that it does not end
    // up beneath it.
    if (content.element && content.decorate) content.element->toFront();
    return content;
}

// An empty result does not prove the tile bare: there may be no point, no pools or no look for the
// type, but an element already standing there may also just have been refreshed.
MapElement getServerPosElement(int x, int y) {
    const auto point = mapDataMod::getPoint(x, y);
    if (!point || !pools()) return {};
    switch (point->type) {
        case worldPointType::PLAYER:
            return cityFor(point);
        case worldPointType::MONSTER:
            return monsterFor(point);
        case worldPointType::DYN_MONSTER:
            return dynamicMonsterFor(point);
        case worldPointType::ALLIANCE_HOME:
            return showOrRefresh(pools()->headquarters, 0, point);
        case worldPointType::WATCH_TOWER:
            return showOrRefresh(pools()->towers, 0, point);
        default:
            break;
    }
    // Types without a case of their own are tried as resource types by their number, and show
    // nothing when that number has no look.
    const int resourceType = static_cast<int>(point->type);
    return ResourceElement::hasLook(resourceType) ? showOrRefresh(pools()->mines, resourceType, point) : nullptr;
}

}  // namespace mapElementMod
