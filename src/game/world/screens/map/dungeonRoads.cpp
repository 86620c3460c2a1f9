// The marches of a dungeon's map.

#include "game/common/map/mapElementMod.h"
#include "game/common/map/mapLineMod.h"
#include "game/common/map/mapPopup.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/model/localDungeonMod.h"
#include "game/world/screens/map/roadLayer.h"

namespace mapLineMod {
namespace {

// How long a scripted battle is shown before its result is applied.
constexpr Millis attackShowTime = 1600ms;

/// The prologue has no server to settle its marches.
void settleScripted(const Shared<MarchRoadView>& road, const Row<DungeonNpcMarch>& march, bool isFriend) {
    // Captures by value, because it may run from the timer after this function has returned. The
    // road is removed last, once the arrival has been handled.
    const auto settle = [=] {
        if (isFriend) {
            localDungeonMod::handleAfterLocalDungeonFriendArrive(march);
        } else {
            localDungeonMod::handleAfterLocalDungeonEnemyArrive(march);
        }
        road->removeSelf();
    };
    // Such a march is settled on arrival, without any battle being shown.
    if (march->NoTorch) return settle();
    mapElementMod::setPlayerInBattle(march->EX, march->EY, true);
    // Only the army disappears during the battle; the road stays, as the timer is tied to it.
    road->setArmyVisible(false);
    timer::after(road, attackShowTime, [march, settle] {
        mapElementMod::setPlayerInBattle(march->EX, march->EY, false);
        settle();
    });
}

void createDungeonSelfRoad(const Row<FightRecord>& march) {
    const auto [homeX, homeY] = dungeonMod::getSelfDungeonNpcPos();
    addOwnRoad({homeX, homeY}, march);
}

/// The own stronghold's marches never show a carriage.
void createAllSelfDungeonRoad() {
    for (const auto& march : dungeonMod::getDungeonFightRecord()) {
        // This writes to the record itself. With ROLE as its target the march cannot reach the
        // carriage branch of createArmySprites(), though a spy status still gives an eagle.
        march->TargetType = enums::atkTargetType::ROLE;
        createDungeonSelfRoad(march);
    }
}

void createAllDungeonEnemyRoad() {
    for (const auto& march : dungeonMod::getDungeonEnemyFightRecord()) createDungeonEnemyRoad(march, false);
    for (const auto& march : dungeonMod::getDungeonFriendFightRecord()) createDungeonEnemyRoad(march, true);
}

}  // namespace

void createDungeonEnemyRoad(const Row<DungeonNpcMarch>& march, bool isFriend, bool isScripted) {
    const auto road = addIncomingRoad(*march, isFriend ? RoadSide::alliance : RoadSide::enemy);
    // No road may come back for a march, and then there is nothing to settle either.
    if (!road) return;
    road->isOther = isScripted;
    // The marker calls this when the march's time is up, having cancelled its timer first. Outside
    // the local dungeon, arrival changes nothing here.
    road->marker->finishListener = [=] {
        if (dungeonMod::checkIsLocalDungeon()) settleScripted(road, march, isFriend);
    };
}

// Rebuilds the roads from the current records. The info group is closed first because a march's
// dialog hangs from its marker, and the old roads go before new ones are added so that none is
// doubled.
void updateDungeonRoad() {
    mapUiMod::closeInfoGroup();
    removeSelfRoad();
    createAllSelfDungeonRoad();
    createAllDungeonEnemyRoad();
}

}  // namespace mapLineMod
