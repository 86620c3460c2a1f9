// Which marches the world map draws, in which colour, and what their arrival shows.

#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/map/mapElementMod.h"
#include "game/common/map/mapLineMod.h"
#include "game/common/map/mapPopup.h"
#include "game/world/model/mapDataMod.h"
#include "game/world/screens/map/roadLayer.h"

namespace mapLineMod {
namespace {

using namespace runtime::data;
using enum enums::fightStatus;
using enums::atkTargetType;
using worldMapLogicMod::Occupier;

bool isStationary(enums::fightStatus status) {
    return status == DONE || status == STAND_BY || status == DEFEND || status == COLLECT ||
           status == DOING_DEFEND_FRIEND || status == VISITING;
}

bool isAttack(const FightRecord& march) {
    const atkTargetType target = march.TargetType;
    return march.Status == MARCH && march.IsDefend == 0 &&
           (target == atkTargetType::ROLE || target == atkTargetType::MONSTER || target == atkTargetType::DYN_MONSTER);
}

void createSelfMarchRoad(const Row<FightRecord>& march) {
    if (const auto drawn = findRoad(march->Id.text())) {
        // A road marked isOther gives way to the own march with the same id; an unmarked one is
        // kept as it is, with its listener.
        if (!drawn->isOther) return;
        drawn->removeSelf();
    }
    const auto road = addOwnRoad({Role.X, Role.Y}, march);
    if (!road) return;
    // The record is read on arrival, so the status it has by then counts. A march on a monster
    // hides its army whatever the status, while only an attack marks the target as in battle and
    // closes the info group.
    road->marker->finishListener = [road, march] {
        if (march->TargetType == atkTargetType::MONSTER) road->setArmyVisible(false);
        if (!isAttack(*march)) return;
        mapElementMod::setMonsterInBattle(march->TargetX, march->TargetY, true);
        mapElementMod::setPlayerInBattle(march->TargetX, march->TargetY, true);
        road->setArmyVisible(false);
        mapUiMod::closeInfoGroup();
    };
}

RoadSide sideOf(const IncomingMarch& march) {
    // DEFEND_FRIEND counts as alliance only when the marcher is of the own alliance; otherwise it
    // falls through to enemy.
    if (march.Status == DEFEND_FRIEND && mapDataMod::isOwnAlliance(march.AllianceId)) return RoadSide::alliance;
    return march.Status == GO_DEFEND ? RoadSide::defend : RoadSide::enemy;
}

RoadSide sideOf(const MarchRoad& road) {
    // The marcher's alliance is tested first, so an ally's attack keeps the alliance colour.
    // ATK_ROLE gives enemy only when its target is of the own alliance.
    if (mapDataMod::isOwnAlliance(road.AllnId)) return RoadSide::alliance;
    return road.Status == ATK_ROLE && mapDataMod::isOwnAlliance(road.TAllnId) ? RoadSide::enemy : RoadSide::other;
}

void createEnemyMarchRoad(const Row<IncomingMarch>& march) {
    const auto road = addIncomingRoad(*march, sideOf(*march));
    if (!road) return;
    road->marker->finishListener = [road, march] {
        if (march->Status != MARCH) return;
        mapElementMod::setPlayerInBattle(march->EX, march->EY, true);
        road->setArmyVisible(false);
        mapUiMod::closeInfoGroup();
    };
}

void createFriendMarchRoad(const IncomingMarch& march) {
    if (const auto road = addIncomingRoad(march, sideOf(march)))
        road->marker->finishListener = mapUiMod::closeInfoGroup;
}

void createOtherMarchRoad(const MarchRoad& other) {
    const bool isAtBoss = other.Status == WORLD_BOSS_ATTACKING;
    // A march whose end time has passed is not drawn, while one that ends this very second still
    // is. Those at the world boss are drawn whatever their end time.
    if (!isAtBoss && common::dateToSec(other.ET) < serverClock::now()) return;
    if (const auto drawn = findRoad(other.Id)) {
        // An own road with this id is left alone, and so is one that shows the same status. A
        // changed status, such as MARCH turned to RETURN, needs a new road.
        if (!drawn->isOther || drawn->status == other.Status) return;
        drawn->removeSelf();
    }
    const auto march = foreignMarch(other.Id, other.Status, other.ST, other.ET);
    march->TargetType = other.TT;
    const auto road = addRoad({other.SX, other.SY}, {other.EX, other.EY}, march, sideOf(other));
    if (!road) return;
    // Without this mark the next updateRoad would remove the road and not draw it again, since it
    // rebuilds from the own lists alone.
    road->isOther = true;
    if (isAtBoss) return;
    road->marker->finishListener = [road, other] {
        road->removeSelf();
        if (other.Status == MARCH && other.TT == atkTargetType::RESOURCE) {
            const bool isAlly = mapDataMod::isOwnAlliance(other.AllnId);
            mapElementMod::setResPosOccupy(other.EX, other.EY, isAlly ? Occupier::alliance : Occupier::other);
        }
        mapDataMod::removeIdInBackupMarchRoadData(other.Id);
    };
}

void createAllSelfMarchRoad() {
    for (const auto& march : TbFightRecord) {
        if (!isStationary(march->Status)) createSelfMarchRoad(march);
    }
}

void createAllEnemyMarchRoad() {
    for (const auto& march : TbEnemyFight) createEnemyMarchRoad(march);
    for (const auto& march : TbFriendFight) {
        if (march->Status == GO_DEFEND) createFriendMarchRoad(*march);
    }
}

}  // namespace

// The order matters. Unmarked roads go first, because createSelfMarchRoad keeps any it finds.
// Incoming marches come after own ones and replace a road with the same id. The last call also
// places anew the isOther roads, which the rebuild leaves standing.
void updateRoad() {
    mapUiMod::closeInfoGroup();
    removeSelfRoad();
    createAllSelfMarchRoad();
    createAllEnemyMarchRoad();
    restAllMarchRoad();
}

void createOthersMarchRoad(const MarchRoad& road) {
    createOtherMarchRoad(road);
    // Counts only within the first second: with ST at 100 the mine is freed at 100 but not at 101,
    // so the same return reported later does not clear its occupier again.
    const bool hasJustLeftMine = road.Status == RETURN && road.TT == atkTargetType::RESOURCE &&
                                 serverClock::now() - common::dateToSec(road.ST) < 1;
    if (hasJustLeftMine) mapElementMod::setResPosOccupy(road.EX, road.EY, Occupier::nobody);
}

}  // namespace mapLineMod
