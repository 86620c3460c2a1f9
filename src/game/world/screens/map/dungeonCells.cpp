// What a tile of a dungeon shows: its layout's ground and the strongholds.

#include <cstdio>

#include "core/tables/clientSetting.h"
#include "game/common/map/elementPools.h"
#include "game/common/map/mapElementMod.h"
#include "game/dungeon/model/dungeonLayout.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/world/model/mapDataMod.h"

namespace mapElementMod {
namespace {

using elementParts::Relation;

// Turns a map point into a city element. The player's own position is tested first, so it counts
// as own whatever the point's isFriend says.
MapElement strongholdFor(const Row<MapPoint>& point) {
    const bool isOwn = std::pair(point->x, point->y) == dungeonMod::getSelfDungeonNpcPos();
    const Relation relation = isOwn ? Relation::self : point->isFriend ? Relation::alliance : Relation::dungeonEnemy;
    const bool isEnemy = relation == Relation::dungeonEnemy;
    // Allies fly the same flag as the player's own stronghold, since only the enemy relation picks
    // the other side. An id of 0 or less means that no flag is passed on.
    const int flagId = dungeonMod::getDungeonFlagId(isEnemy ? dungeonMod::Side::enemy : dungeonMod::Side::self);

    const auto city = pools()->cities.take(clientSetting->world.cityImage(point->imageId), point->tile());
    city->showStronghold(point, relation, flagId > 0 ? std::optional(flagId) : std::nullopt);
    // The player's own stronghold is never marked as fallen here, even with no disciples left.
    if (!isOwn && point->discipleNum <= 0) {
        city->setDungeonAllDie(isEnemy ? CityElement::Fallen::enemy : CityElement::Fallen::self);
    }
    return city;
}

/// A layout's static objects are drawn as the world's two kinds of scenery.
MapElement obstacleFor(const std::string& entry, MapTile tile) {
    constexpr int crag = 10;
    constexpr int hill = 11;
    int picture = 0;
    // Skips three numbers and reads the fourth. An entry "4,7,2,5" gives 5, which is odd and so a
    // hill; "4,7,2,6" gives a crag. If the fourth number is missing, picture stays 0 and the
    // result is a crag.
    std::sscanf(entry.c_str(), "%*d,%*d,%*d,%d", &picture);
    const auto obstacle = pools()->scenery.take(picture % 2 == 0 ? crag : hill, tile);
    obstacle->isStatic = true;
    obstacle->setFort({});
    return obstacle;
}

}  // namespace

// The ground is looked up independently of what stands on it. Of stronghold, obstacle and
// decoration a tile gets at most one, in that order of precedence.
TileContent getDungeonElement(int x, int y, int mapStyle) {
    TileContent content;
    worldMapLogicMod::Terrain terrain;
    const auto terrainText = dungeonMod::getDungeonTerrain(x, y, mapStyle);
    // One number is enough: "3" sets the tile id and leaves the direction at its default. Text
    // that yields no number leaves the tile without terrain.
    if (terrainText && std::sscanf(terrainText->c_str(), "%d,%d", &terrain.tileId, &terrain.direction) > 0) {
        content.terrain = createMapTerrain(terrain.tileId, terrain.direction);
    }
    if (const auto point = mapDataMod::getPoint(x, y)) {
        content.element = strongholdFor(point);
    } else if (const auto entry = dungeonMod::getDungeonResCfg(x, y, mapStyle)) {
        content.element = obstacleFor(*entry, {x, y});
    } else if (const auto decoration = dungeonMod::getDungeonDecorateCfg(x, y, mapStyle)) {
        content.decorate = createMapDecorate(*decoration);
    }
    return content;
}

}  // namespace mapElementMod
