/*
 * Applies what the server pushes about marches, garrisons and curses to the runtime tables and
 * then to the map. Marches that concern the player go into the hostile or the allied list, where
 * incomingMarches later settles them by their dates; others are only drawn as roads. The same
 * march may be announced more than once, so known ids are updated or removed rather than added
 * again.
 */
#include "game/hud/model/marchPushes.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/common/numbers.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/model/friendDefendMod.h"
#include "game/common/model/show.h"
#include "game/hud/model/incomingMarches.h"
#include "game/hud/model/ownMarches.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/troopCounts.h"
#include "game/shop/model/roleRtUtils.h"
#include "game/world/model/marchRoad.h"
#include "game/world/model/marchRtUtils.h"
#include "game/world/model/worldMapLogicMod.h"

namespace marchPushes {
namespace {

using enum enums::fightStatus;
using namespace runtime::data;

/// A march that has started from a point which is gone with it, such as an emptied mine.
struct RemovedPoint {
    std::optional<int> RemoveX;
    std::optional<int> RemoveY;
};
RECORD(RemovedPoint, RemoveX, RemoveY)

bool hasTurnedBack(enums::fightStatus status) {
    return std::ranges::count(std::array{SPY_CALL_BACK, CALL_BACK, ATK_ROLE_RETURN, DEFEND_FRIEND_RETURN}, status) > 0;
}

}  // namespace

void onMarchTowardPlayer(const IncomingMarch& march) {
    if (march.Status != MARCH && march.Status != GO_SPY && march.Status != GO_DEFEND) return;
    // The player's own marches are kept in another table; listing one here too would make it count
    // as an incoming march.
    if (logicMod::isFightRecordExist(march.Id)) return;
    if (march.Status == GO_SPY) show::spyEagle();

    // Without an alliance the comparison is false, so even a march that comes to defend goes into
    // the hostile table.
    const bool isAllied = march.Status == GO_DEFEND && allianceMod::getAllianceInfo() == march.AllianceId;
    auto& list = isAllied ? TbFriendFight : TbEnemyFight;
    if (const auto listed = findRow(list, &IncomingMarch::Id, march.Id)) {
        *listed = march;
    } else {
        list.push_back(makeRow(march));
    }
    worldMapLogicMod::updateMapElement();
}

void onMarchSeen(const Value& push) {
    const auto march = record::read<IncomingMarch>(push);
    // Besides the city, this covers points where an army of the player is gathering.
    const bool isAtPlayer = (march.EX == Role.X && march.EY == Role.Y) || logicMod::isArmyCollect(march.EX, march.EY);
    if (isAtPlayer && (march.Status == MARCH || march.Status == GO_SPY)) {
        rtUtils::enemyFight::addEnemyFight(march);
        return worldMapLogicMod::updateMapElement();
    }

    // Both coordinates must be present. This does not end the handling: the march that left the
    // point still needs its road below.
    if (const auto [x, y] = record::read<RemovedPoint>(push); x && y) {
        worldMapLogicMod::removePoint(*x, *y);
        worldMapLogicMod::updateMapElement();
    }
    if (isAtPlayer && runtime::getEnemyFight(march.Id)) {
        if (hasTurnedBack(march.Status)) rtUtils::enemyFight::removeEnemyFight(march.Id);
        worldMapLogicMod::updateMapElement();
    }
    auto road = record::read<MarchRoad>(push);
    if (!march.AllianceId.empty()) road.AllnId = march.AllianceId;
    worldMapLogicMod::addNewOtherMarchData(road);
}

void onGarrisonLeft(const GarrisonLeft& push) {
    // The owner of the garrison gets an own march turned home; the host gets the ally's entry set
    // to returning, from now until the date in the push. An id unknown to either side changes
    // nothing.
    if (push.OwnerId == runtime::getRoleGuid()) {
        const auto army = logicMod::getFightRecordData(push.FightId);
        if (!army) return;
        ownMarches::turnHome(*army, push.ReturnTime);
        worldMapLogicMod::updateMapElement();
        show::message(fmt::format("({},{})的驻军被遣返", army->TargetX, army->TargetY));
    } else if (const auto garrison = friendDefendMod::getDefendFgihtById(push.FightId)) {
        garrison->Status = RETURN;
        garrison->ST = serverClock::nowText();
        garrison->ET = push.ReturnTime;
        worldMapLogicMod::addNewOtherMarchData(*garrison);
        show::message(garrison->Name + "的驻军被撤回");
    }
}

void onCursed(const Curse& curse) {
    rtUtils::role::resetAllResNum(curse.Resource);
    // The wounded leave the active guards before they are entered as hurt. The recount comes after
    // both and covers only the kinds named in `HurtStat`.
    logicMod::handleDiscipleReduce(curse.HurtStat);
    logicMod::handleDiscipleHurt(curse.HurtStat);
    logicMod::recountDiscipleTotals(common::getKey(curse.HurtStat));
    incomingMarches::fileReport(curse.BattleShortReport);
}

}  // namespace marchPushes
