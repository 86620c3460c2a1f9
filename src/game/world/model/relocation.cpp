/*
 * Decides whether the city may move and how the move is paid for, then carries it out.
 * `findObstacle` and `paymentFor` only read the role's state. The chosen `Payment` goes to
 * `request`, which picks the server action by it and, on the reply, updates the item or the
 * ingots, moves the city locally and runs `onMoved`.
 */
#include "game/world/model/relocation.h"

#include <cmath>

#include "core/enums/city.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/role/model/buffMod.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/roleRtUtils.h"
#include "game/world/model/actions.h"
#include "game/world/model/mapDataMod.h"
#include "game/world/model/marchArithmetic.h"
#include "game/world/model/marchRtUtils.h"
#include "game/world/model/worldLookups.h"

namespace relocation {
namespace {

using namespace runtime::data;

constexpr auto moveItem = "HighMoveBaseItem";

void moveCity(MapTile tile) {
    // Both removals need the old coordinates, so they come before the role's position changes; the
    // new city point is added after it.
    rtUtils::enemyFight::removeEnemyFightToXY(Role.X, Role.Y);
    mapDataMod::removeXYInBackupCoordinate(Role.X, Role.Y);
    Role.X = tile.x;
    Role.Y = tile.y;
    mapDataMod::addDataInCoordinate(mapDataMod::ownCityPoint());
}

}  // namespace

Obstacle findObstacle() {
    namespace roleBuff = rtUtils::roleBuff;
    // A protection that ends in the present second still counts. It lifts only the lock by hostile
    // marches, not the obstacle of own marches.
    const bool isProtected = roleBuff::getBuffLatestSeconds(roleBuff::warProtect) >= serverClock::now();
    if (!isProtected && findRow(TbEnemyFight, &IncomingMarch::Status, enums::fightStatus::MARCH)) {
        return Obstacle::lockedByEnemy;
    }
    return TbFightRecord.empty() ? Obstacle::none : Obstacle::marchesOut;
}

int distanceTo(MapTile tile) {
    // Rounding up matters at the limit of the free move: 4.2 becomes 5 and is within
    // `nearbyDistance`, while 5.1 becomes 6 and is not.
    return Value(std::ceil(logicMod::euclideanDistance(Role.X, Role.Y, tile.x, tile.y))).asInt();
}

bool isNearbyMoveActive() {
    return buffMod::checkStatusCache(enums::statusCacheType::NEARBY_MOVE);
}

// The order is the preference: a free move first, then an owned item, and ingots only without one.
Payment paymentFor(MapTile tile) {
    if (isNearbyMoveActive() && distanceTo(tile) <= nearbyDistance) return Payment::free;
    if (goodsMod::getSpecItemNum(moveItem) > 0) return Payment::item;
    return worldMapLogicMod::getMoveBaseCost() <= Role.GameGold ? Payment::ingots : Payment::lacksIngots;
}

void request(MapTile tile, Payment payment, std::function<void()> onMoved) {
    // Only `item` takes the item action; a free move uses the same action as one for ingots.
    // Either reply brings the new total, which is set and not subtracted.
    const bool usesItem = payment == Payment::item;
    const auto& action = usesItem ? worldActions::moveCityWithItem : worldActions::moveCity;
    action.send({.X = tile.x, .Y = tile.y}, [=](const worldActions::MoveReply& reply) {
        if (usesItem) {
            goodsMod::setSpecItemNum(moveItem, reply.Count);
        } else {
            rtUtils::role::updateRoleGameGold(reply.GameGold);
        }
        moveCity(tile);
        if (onMoved) onMoved();
    });
}

}  // namespace relocation
