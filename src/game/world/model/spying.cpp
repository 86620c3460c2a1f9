/*
 * Works out the price and travel time of a spy and sends one. `send` takes the cost from its
 * caller, normally the figure from `costFor`, and touches local data only when the reply arrives.
 * It then lists the spy among the own marches, refreshes what shows them, deducts the food and
 * runs `onSent`.
 */
#include "game/world/model/spying.h"

#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/common/model/show.h"
#include "game/role/model/queueLimits.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/rounding.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/roleRtUtils.h"
#include "game/world/model/actions.h"
#include "game/world/model/marchArithmetic.h"
#include "game/world/model/marchRtUtils.h"
#include "game/world/model/worldMapLogicMod.h"

namespace spying {
namespace {

// Whatever is neither a player's city nor a dynamic monster is sent as `RESOURCE`.
enums::atkTargetType targetTypeOf(const MapPoint& target) {
    if (target.type == enums::worldPointType::PLAYER) return enums::atkTargetType::ROLE;
    if (target.type == enums::worldPointType::DYN_MONSTER) return enums::atkTargetType::DYN_MONSTER;
    return enums::atkTargetType::RESOURCE;
}

void payFood(std::int64_t amount) {
    ResVector cost{};
    // Resource types count from 1 and the vector from 0. The other entries stay zero, so only food
    // is reduced.
    cost.at(resourceType::food - 1) = amount;
    rtUtils::role::reduceAllResNum(cost);
}

}  // namespace

std::int64_t costFor(const MapPoint& target) {
    // Levels below 1 are priced as level 1, and a level without a price costs nothing.
    return logicMod::getSpyCostGold(std::max(target.lv, 1)).value_or(0);
}

std::int64_t secondsTo(MapTile target) {
    using runtime::data::Role;
    const double distance = logicMod::euclideanDistance(Role.X, Role.Y, target.x, target.y);
    // The speed setting is time per unit of distance, so a larger value means a slower spy. With a
    // base of 10, a speed of 2.5 and a distance of 5, the sum is 22.5, which is then rounded up.
    return logicMod::roundUp(getSettingMod::getEnvCfg<double>("WMSpyMoveTimeBase") +
                             distance * getSettingMod::getEnvCfg<double>("WMSpyMoveSpeed"));
}

bool isQueueFull() {
    return logicMod::isMarchQueueFull();
}

void send(const MapPoint& target, std::int64_t cost, std::function<void()> onSent) {
    const worldActions::SpyRequest request{
        .X = target.x, .Y = target.y, .TargetId = target.id, .TargetType = targetTypeOf(target)};
    // The reply comes later, when `target` may be gone, so its tile is copied into the callback.
    worldActions::spy.send(request, [tile = target.tile(), cost, onSent](const worldActions::SpyReply& reply) {
        // The march is listed before the badges and the map are refreshed, so that both can take
        // it into account.
        runtime::data::TbFightRecord.push_back(makeRow(FightRecord{.Id = reply.SpyRecordId,
                                                                   .Status = enums::fightStatus::GO_SPY,
                                                                   .TargetX = tile.x,
                                                                   .TargetY = tile.y,
                                                                   .StartTime = reply.StartTime,
                                                                   .EndTime = reply.EndTime}));
        show::badges();
        worldMapLogicMod::updateMapElement();
        payFood(cost);
        if (onSent) onSent();
    });
}

}  // namespace spying
