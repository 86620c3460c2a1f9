/*
 * Sends an army to a dungeon stronghold and works out how long the way takes. Local and server
 * dungeons share one acceptance handler, so the march is recorded and drawn the same way for both.
 */
#include "game/dungeon/model/dungeonMarches.h"

#include "core/tables/getSettingMod.h"
#include "game/dungeon/model/dungeonData.h"
#include "game/dungeon/model/dungeonMap.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/model/localDungeonMod.h"
#include "game/rules/distance.h"
#include "game/rules/rounding.h"
#include "game/world/model/atkFuncMod.h"

namespace atkFuncMod {

// The handler holds its own copy of the order, since the reply may come after the caller's has
// gone.
void dungeonAtk(const FormationRecord& order) {
    const auto onAccepted = [order](const dungeonData::AttackReply& reply) {
        DungeonMarch march{marchFor(order, reply.FightId, reply.EndTime), reply.ResponseId};
        march.Status = enums::fightStatus::DUNGEON_MARCH_NPC;
        // The status is set before this, as the march is handed over here, and the redraw comes
        // after, so that it finds the new march.
        dungeonMod::addNewDungeonFightRecord(march);
        takeGuards(order.embattle, dungeonMod::getDungeonDiscipleInfo);
        dungeonMod::updateMapElement();
        if (order.closeSetArmy) order.closeSetArmy();
    };
    if (dungeonMod::checkIsLocalDungeon()) {
        localDungeonMod::localDungeonMarch(order.positionData.marchResponseId, onAccepted);
    } else {
        dungeonData::attack(order.positionData.id, order.embattle, onAccepted);
    }
}

}  // namespace atkFuncMod

namespace logicMod {

std::int64_t getDungeonTravelTime(int x, int y) {
    using getSettingMod::getEnvCfg;
    const auto [homeX, homeY] = dungeonMod::getSelfDungeonNpcPos();
    const double onTheWay = euclideanDistance(homeX, homeY, x, y) * getEnvCfg("DungeonMoveUnitTimeNpc", 0.0);
    // Base and way are added before rounding, so a fraction in each costs one rounding and not
    // two.
    return roundUp(getEnvCfg("DungeonMoveTimeBaseNpc", 0.0) + onTheWay);
}

}  // namespace logicMod
