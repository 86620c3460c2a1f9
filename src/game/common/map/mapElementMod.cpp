/*
 * Owns the element pools of the open map and passes changes of state on to the elements standing
 * on a tile. Opening a map creates the pools, fills some in advance and subscribes to boss
 * appearances; removing the root group destroys them all. Setters find their elements by
 * coordinates at the moment of the call and keep no reference. The `createMap...` functions take
 * pieces straight from a pool and need an open map.
 */
#include "game/common/map/mapElementMod.h"

#include "game/common/map/elementPools.h"
#include "game/dungeon/model/events.h"
#include "game/dungeon/model/worldBossRecords.h"
#include "game/world/model/mapDataMod.h"

namespace mapElementMod {
namespace {

std::optional<Pools> openPools;

void preparePools(Pools& fresh) {
    for (int type = 1; type <= MonsterElement::typeCount; ++type) fresh.monsters.prepare(type, 2);
    // Mine looks start at 2, and the loop ends at the first number without a look.
    for (int type = 2; ResourceElement::hasLook(type); ++type) fresh.mines.prepare(type, 2);
    fresh.headquarters.prepare(0, 2);
    fresh.fog.prepare(0, 10);
}

void showMapWorldBoss(const events::BossAppearance& event) {
    if (!event.boss) return;
    if (const auto host = findNpcBuilding(event.boss->X, event.boss->Y)) host->showWorldBoss(event.boss);
}

// The pool is named by a member pointer, so that it is reached only after the check that a map is
// open.
template <class Kind>
std::vector<Shared<Kind>> allAt(ElementPool<Kind> Pools::*pool, int x, int y) {
    return openPools ? (*openPools.*pool).allAt({x, y}) : std::vector<Shared<Kind>>{};
}

}  // namespace

Ref<Pools> pools() {
    return openPools ? &*openPools : nullptr;
}

Group initAllCacheElement(std::function<void(int x, int y)> takeOffTile) {
    cleanAllCacheElement();
    Pools& fresh = openPools.emplace();
    // Free elements stay in the display tree, and this hidden group keeps them unseen.
    fresh.holding->isVisible = false;
    fresh.takeOffTile = std::move(takeOffTile);
    // Ties the pools to the root, so they go however the root comes to be removed.
    fresh.root->onRemove([] { openPools.reset(); });
    preparePools(fresh);
    eventManager::addEventListener(events::worldBossAppear, fresh.root, showMapWorldBoss);
    return fresh.root;
}

void cleanAllCacheElement() {
    // The root is copied because its removal resets `openPools`, which would destroy the very
    // handle being used.
    if (openPools) display::remove(Group(openPools->root));
}

MapElement createMapTerrain(int tileId, int direction) {
    // A reused piece still has its former direction, so it is set on every take.
    const auto piece = pools()->terrain.take(tileId);
    piece->setDirection(direction);
    return piece;
}

MapElement createMapDecorate(int decorationId) {
    return pools()->decorations.take(decorationId);
}

MapElement createMapFog() {
    return pools()->fog.take(0);
}

Shared<CityElement> findPlayer(int x, int y) {
    return openPools ? openPools->cities.at({x, y}) : nullptr;
}

Shared<NpcBuildingElement> findNpcBuilding(int x, int y) {
    return openPools ? openPools->npcBuildings.at({x, y}) : nullptr;
}

// The cached point is forgotten even while no map is open.
void deleteElement(int x, int y) {
    if (openPools) openPools->takeOffTile(x, y);
    mapDataMod::removeXYInBackupCoordinate(x, y);
}

void setResPosOccupy(int x, int y, worldMapLogicMod::Occupier occupier) {
    for (const auto& mine : allAt(&Pools::mines, x, y)) mine->setOccupy(occupier);
}

void setPlayerOnFire(int x, int y, bool isOn) {
    if (const auto city = findPlayer(x, y)) city->setFire(isOn);
}

void setPlayerOnSmoke(int x, int y) {
    if (const auto city = findPlayer(x, y)) city->createEleSmoke();
}

void setPlayerShield(int x, int y, bool isOn) {
    if (const auto city = findPlayer(x, y)) city->setShield(isOn);
}

void setPlayerLifePercent(int x, int y, std::optional<double> fraction) {
    if (const auto city = findPlayer(x, y)) city->setLifePercent(fraction);
}

void setPlayerInBattle(int x, int y, bool isOn) {
    if (const auto city = findPlayer(x, y)) city->playAttackEffect(isOn);
}

void setMonsterInBattle(int x, int y, bool isOn) {
    for (const auto& monster : allAt(&Pools::monsters, x, y)) monster->setBattle(isOn);
}

void setMonsterLifePercent(int x, int y, std::optional<double> fraction) {
    for (const auto& monster : allAt(&Pools::monsters, x, y)) {
        monster->setMonsterLife(fraction);
        // The next fetch shows the monster from its cached point again.
        if (fraction && monster->posData) monster->posData->armyPercent = *fraction * 100;
    }
}

void setWatchTowerStatus(int x, int y, int status) {
    for (const auto& tower : allAt(&Pools::towers, x, y)) tower->setTowerStatus(status);
}

}  // namespace mapElementMod
