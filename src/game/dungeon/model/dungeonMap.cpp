/*
 * Passes the model's wishes on to the dungeon scene's map. The scene is looked up anew on each
 * call and not kept, so a call made after the player has left the dungeon has no effect.
 */
#include "game/dungeon/model/dungeonMap.h"

#include "platform/scene.h"

namespace dungeonMod {

Shared<DungeonMap> currentMap() {
    // The cast yields nothing for a scene without this base.
    return scenes::current().as<DungeonMap>();
}

void updateMapElement() {
    if (const auto map = currentMap()) map->updateWorldMap();
}

void moveDungeonMap(double vx, double vy) {
    if (const auto map = currentMap()) map->moveMap(vx, vy);
}

void moveDungeonMapTo(int x, int y) {
    if (const auto map = currentMap()) map->gotoPos(x, y);
}

void removeDungeonRoad(const std::string& id) {
    if (const auto map = currentMap()) map->removeRoadById(id);
}

void setPosOnFire(int x, int y, bool on) {
    if (const auto map = currentMap()) map->setPlayerOnFire(x, y, on);
}

void setAllEnemyAllDie() {
    const auto map = currentMap();
    if (!map) return;
    for (const auto& [x, y] : map->enemyTiles()) map->setDungeonAllDie(x, y, true);
}

}  // namespace dungeonMod
