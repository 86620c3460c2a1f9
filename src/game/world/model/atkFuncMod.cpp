/*
 * Sends an army to a tile and, once the server agrees, brings the local state in line with the
 * march. worldMapAtk checks the queue and sends the request; its reply goes to setOff, which
 * records the march, takes the guards out of the reserve, spends role power and ends the player's
 * own protection where the target calls for it. marchFor and takeGuards hold the steps that other
 * kinds of march can share. Nothing local changes before the reply.
 */
#include "game/world/model/atkFuncMod.h"

#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/model/show.h"
#include "game/role/model/queueLimits.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/roleRtUtils.h"
#include "game/world/model/actions.h"
#include "game/world/model/marchRtUtils.h"
#include "game/world/model/worldMapLogicMod.h"

namespace atkFuncMod {
namespace {

using enums::atkTargetType;
using enums::fightStatus;
using enums::worldPointType;
using worldActions::MarchReply;

// Point types without a case of their own are treated as RESOURCE, so a new kind of target needs
// its own case here.
atkTargetType targetTypeOf(const MapPoint& point) {
    switch (point.type) {
        case worldPointType::PLAYER:
            return atkTargetType::ROLE;
        case worldPointType::MONSTER:
            return atkTargetType::MONSTER;
        case worldPointType::DYN_MONSTER:
            return atkTargetType::DYN_MONSTER;
        case worldPointType::WATCH_TOWER:
            return atkTargetType::WATCH_TOWER;
        default:
            return atkTargetType::RESOURCE;
    }
}

void endWarProtection() {
    using runtime::data::Role;
    // An end time ten seconds in the past makes the buff already expired: at server time 1000 it
    // ends at 990.
    rtUtils::roleBuff::setBuffInfo(rtUtils::roleBuff::warProtect, common::secToDate(serverClock::now() - 10));
    worldMapLogicMod::setPlayerShield(Role.X, Role.Y, false);
}

void setOff(const FormationRecord& order, const MarchReply& reply) {
    const atkTargetType target = targetTypeOf(order.positionData);
    const bool isHostile = order.isDefend == 0;
    FightRecord march = marchFor(order, reply.FightId, reply.EndTime);
    // Only a defending march to a player's city gets GO_DEFEND; a defending march to a resource,
    // for example, is a plain MARCH.
    march.Status = order.isDefend == 1 && target == atkTargetType::ROLE ? fightStatus::GO_DEFEND : fightStatus::MARCH;
    march.TargetId = order.positionData.id.text();
    march.TargetType = target;
    march.TargetName = reply.TargetName;
    march.TargetLv = reply.TargetLv;
    march.IsDefend = order.isDefend;
    runtime::data::TbFightRecord.push_back(makeRow(march));
    show::badges();

    takeGuards(order.embattle, logicMod::getDiscipleInfo);
    const bool isSiege = isHostile && target == atkTargetType::ROLE;
    // Monsters cost role power whatever isDefend says, a player's city only when the march is
    // hostile. Resources and watch towers cost none.
    if (isSiege || target == atkTargetType::MONSTER || target == atkTargetType::DYN_MONSTER) {
        rtUtils::role::useRolePower();
    }
    show::message(fmt::format("目标({},{}),出发!", march.TargetX, march.TargetY));
    // Attacking a player or a watch tower gives up the player's own protection; marches on
    // monsters and resources leave it alone.
    if (isSiege || (isHostile && target == atkTargetType::WATCH_TOWER)) endWarProtection();
    worldMapLogicMod::updateMapElement();
    if (order.closeSetArmy) order.closeSetArmy();
}

}  // namespace

bool worldMapAtk(const FormationRecord& order) {
    // Equality already counts as full: with a limit of 3, a third march in the queue blocks the
    // next one.
    if (rtUtils::fightRecord::getUseQueueFightRecordNum() >=
        logicMod::getQueueLimit(logicMod::QueueKind::fightRecord)) {
        show::question(
            {.content = "战斗队列已达到上限,请查看战斗部队进行调整。", .haveCancel = false, .haveClose = false});
        return true;
    }
    const MapPoint& point = order.positionData;
    worldActions::march.send({.X = point.x,
                              .Y = point.y,
                              .TargetId = point.id,
                              .TargetType = targetTypeOf(point),
                              .IsDefend = order.isDefend,
                              .ArmyEmbattle = json::encode(record::write(order.embattle))},
                             [order](const MarchReply& reply) { setOff(order, reply); });
    // False means that the request went out, not that the server accepted it. The callback holds
    // its own copy of the order, because the reply may come after the caller's order is gone.
    return false;
}

FightRecord marchFor(const FormationRecord& order, const WireId& id, const std::string& endTime) {
    // The id and end time come from the caller, the start from the server clock. Both army lists
    // get formationSlots zeros, so an unused position reads as type 0 with 0 guards.
    FightRecord march{.Id = id,
                      .TargetX = order.positionData.x,
                      .TargetY = order.positionData.y,
                      .StartTime = serverClock::nowText(),
                      .EndTime = endTime,
                      .ArmyTypeList = std::vector<int>(formationSlots),
                      .ArmyNumList = std::vector<std::int64_t>(formationSlots)};
    for (const auto& slot : order.embattle) {
        // Positions count from 1 and the lists from 0, so pos 1 fills index 0. A position outside
        // the range is skipped, as it would write beyond the lists.
        if (slot.pos < 1 || slot.pos > formationSlots) continue;
        march.ArmyTypeList[slot.pos - 1] = slot.type;
        march.ArmyNumList[slot.pos - 1] = slot.num;
    }
    return march;
}

void takeGuards(const Formation& embattle, Row<Disciple> (*findGuards)(int type)) {
    for (const auto& slot : embattle) {
        // The function passed in decides which reserve is reduced; setOff passes the one for the
        // world map. A type it finds nothing for is skipped.
        if (const auto guards = findGuards(slot.type)) guards->Count -= slot.num;
    }
}

}  // namespace atkFuncMod
