/*
 * Carries out the changes of the buildings: it sends the request, and when the reply comes it
 * updates the records, then the role's resources or ingots, and last runs the caller's callback.
 * Finished levels go through `handleBuildingLvUp`, whichever way the upgrade ended, so that the
 * guide hears of them. A static object at the end connects the general speed-up box to the two
 * functions for ingots and items.
 */
#include "game/city/model/buildingWorks.h"

#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/city/model/building.h"
#include "game/city/model/cityGuide.h"
#include "game/common/model/show.h"
#include "game/role/model/queueLimits.h"
#include "game/rules/buildingMod.h"
#include "game/services/model/speedMod.h"
#include "game/shop/model/roleRtUtils.h"

namespace buildingMod {
namespace {

constexpr int notYetFinished = 1;

// True means refused, and the two starting functions pass that answer on to their callers.
bool refuseWhenQueueIsFull() {
    if (getUpgradeBuildingNum() < logicMod::getQueueLimit(logicMod::QueueKind::build)) return false;
    show::question({.content = "当前建筑队列已满。", .haveCancel = false});
    return true;
}

void announceLevel(int position, int type) {
    // Reads the level back from the record, so it has to run after the new level was stored.
    const auto building = getBuildingInfo(position);
    const auto row = getTcBuilding(type);
    if (building && row) show::message(fmt::format("{}升级到Lv.{}", row->Name, building->Level));
}

// The reply brings no end time, so the new one is computed from the record: an end at 10:30 with
// 20 minutes saved becomes 10:10. At 10:15 that counts as finished, at 10:05 the upgrade goes on.
void applySpeedItems(const ItemSpeedParams& params, std::optional<int> levelIfFinished) {
    const auto building = getBuildingInfo(params.Position);
    if (!building) return;
    const auto end = common::dateToSec(building->UpgradeEndTime) - speedMod::secondsSaved(params.ItemId, params.Num);
    models::building::speedBuildingLvUp(params.Position, common::secToDate(end));
    if (end <= serverClock::now()) {
        // If the reply named no level, the record moves up by one.
        handleBuildingLvUp(params.Position, levelIfFinished);
    } else {
        show::message("加速成功");
    }
}

}  // namespace

bool buildingConstruction(const ConstructionParams& params, Callback<UpgradeStartedReply> callback) {
    if (refuseWhenQueueIsFull()) return true;
    // The reply comes after this function has returned, so the lambda holds copies of `params` and
    // `callback`. The resources are deducted only then, which leaves them untouched by a refusal.
    actions::building::construct(params.Position, params.BuildingType, [=](const UpgradeStartedReply& reply) {
        models::building::addBuildingData(params.Position, params.BuildingType, params.NowTime, reply.UpgradeEndTime);
        rtUtils::role::reduceAllResNum(params.NeedRes);
        if (callback) callback(reply);
    });
    return false;
}

bool buildingUpgrade(const UpgradeParams& params, Callback<UpgradeStartedReply> callback) {
    if (refuseWhenQueueIsFull()) return true;
    actions::building::upgrade(params.Position, [=](const UpgradeStartedReply& reply) {
        models::building::buildingUpgrade(params.Position, reply.UpgradeEndTime);
        rtUtils::role::reduceAllResNum(params.NeedT);
        if (callback) callback(reply);
    });
    return false;
}

void askBuildingLvUpComplete(const Building& building, Callback<UpgradeEndedReply> callback,
                             std::function<void()> onFailure) {
    // Copies the building as it was when asked, although it came in by reference; the record may
    // change before the reply.
    const auto onReply = [=](const UpgradeEndedReply& reply) {
        if (reply.Stat == 0) {
            handleBuildingLvUp(building.Position, reply.NowLevel);
            announceLevel(building.Position, building.BuildingType);
        } else if (reply.Stat != notYetFinished) {
            netProtocol::showRefusal(reply);
            if (onFailure) onFailure();
            // Leaves before the shared callback below, which is meant for "finished" and "not yet"
            // only. "Not yet" changes no record.
            return;
        }
        if (callback) callback(reply);
    };
    actions::building::checkUpgrade(building.Position, building.Level, onReply, onFailure);
}

void useGoldToSpeedBuildingLvUp(int position, Callback<UpgradeEndedReply> callback) {
    actions::building::finishWithIngots(position, [=](const UpgradeEndedReply& reply) {
        // The level is stored before the ingots and the callback, so the callback finds both up to
        // date.
        handleBuildingLvUp(position, reply.NowLevel);
        rtUtils::role::updateRoleGameGold(reply.GameGold);
        if (callback) callback(reply);
    });
}

void useItemToSpeedBuildingLvUp(const ItemSpeedParams& params, Callback<UpgradeEndedReply> callback) {
    actions::building::speedUp(params.Position, params.ItemId, params.Num, [=](const UpgradeEndedReply& reply) {
        applySpeedItems(params, reply.NowLevel);
        if (callback) callback(reply);
    });
}

void buildingDestroy(int position, Callback<Reply> callback) {
    actions::building::demolish(position, [=](const Reply& reply) {
        models::building::buildingRemove(position);
        if (callback) callback(reply);
    });
}

void handleBuildingLvUp(int position, std::optional<int> level) {
    models::building::buildingLvUp(position, level);
    // The level is read from the record because the argument may be empty, and the guide needs the
    // number actually reached.
    if (const auto building = getBuildingInfo(position)) cityGuide::buildingLevelled(position, building->Level);
}

}  // namespace buildingMod

namespace {

// An upgrade is hurried with ingots, or with the items that the speed-up box counted out.
const hookWiring::Answer answer{[] {
    speedMod::speedUpBuilding = [](const speedMod::SpeedUpRequest& request) {
        // The box's listener takes no reply, so it is wrapped; an empty listener is allowed.
        const auto done = [listener = request.listener](const UpgradeEndedReply&) {
            if (listener) listener();
        };
        if (request.speedType == speedMod::SpeedType::ingots) {
            buildingMod::useGoldToSpeedBuildingLvUp(request.pointID, done);
        } else {
            buildingMod::useItemToSpeedBuildingLvUp(
                {.Position = request.pointID, .ItemId = request.itemId, .Num = request.itemNum}, done);
        }
    };
}};

}  // namespace
