/*
 * Works out range, cost and time for a watch tower, and price, cooldown and requests for the
 * alliance headquarters. The tower's cost and time grow with the distance from the player's city,
 * and the academy's settings, when there are any, change its range and time. The headquarters'
 * price and cooldown depend on the move count and last move time in TbAlliance, which
 * moveHeadquarters refreshes from the reply.
 */
#include "game/world/model/construction.h"

#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/model/headquarters.h"
#include "game/common/model/show.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/buildingTables.h"
#include "game/rules/rounding.h"
#include "game/shop/model/roleRtUtils.h"
#include "game/world/model/actions.h"
#include "game/world/model/headquartersSite.h"
#include "game/world/model/marchArithmetic.h"
#include "game/world/model/watchTowerMod.h"

namespace construction {
namespace {

using runtime::data::Role;
using runtime::data::TbAlliance;

using worldActions::OfficeReply;

// Building and moving differ only in the action and in what follows success. Without an alliance
// onSuccess never runs.
void requestOffice(const worldActions::Office& action, MapTile tile, netProtocol::Callback<OfficeReply> onSuccess) {
    const auto allianceId = allianceMod::getAllianceInfo();
    if (!allianceId) return show::message("您已不在联盟中。");
    action.send({.AllianceId = *allianceId, .X = tile.x, .Y = tile.y}, std::move(onSuccess));
}

}  // namespace

double distanceTo(MapTile tile) {
    return logicMod::euclideanDistance(Role.X, Role.Y, tile.x, tile.y);
}

int towerRange() {
    constexpr int withoutAcademy = 2;
    const auto academy = watchTowerMod::getSkyFactorySpecialCfg();
    return academy ? academy->WatchRange : withoutAcademy;
}

ResVector towerCost(MapTile tile) {
    const auto rates = getSettingMod::getEnvCfg<std::vector<double>>("CreatWatchTowerResCost");
    ResVector cost{};
    for (int type = 1; type <= std::ssize(cost); ++type) {
        // Types count from 1 and the cost's slots from 0. Each amount is rounded up by itself, and
        // a negative rate counts as 0: distance 10.5 at rate 3 gives 31.5, so 32.
        cost.at(type - 1) = logicMod::roundUp(distanceTo(tile) * std::max(nth(rates, type), 0.0));
    }
    return cost;
}

std::int64_t towerSeconds(MapTile tile) {
    const auto academy = watchTowerMod::getSkyFactorySpecialCfg();
    const double percent = 100 - (academy ? academy->ReduceTime : 0);
    const double perTile = getSettingMod::getEnvCfg("CreatWatchTowerTimeFactor", 3.0);
    // The academy's ReduceTime is a percentage off: distance 10 at 3 seconds a tile with a
    // ReduceTime of 20 gives 10 * 3 * 80 / 100 = 24 seconds.
    return logicMod::roundUp(distanceTo(tile) * perTile * percent / 100);
}

int headquartersCost() {
    // The number of moves so far picks the step; when no step is found, the price is 0.
    return getSettingMod::getEnvLadderStep("RemoveAllianceOfficeCost", TbAlliance.ReOffTime).value_or(0);
}

bool canPayHeadquarters() {
    return headquartersCost() <= runtime::data::Role.GameGold;
}

std::optional<std::int64_t> headquartersCooldownEnd() {
    const auto lastMove = common::dateToSec(TbAlliance.LastReTime);
    // Either sign of no earlier move, a count below 1 or a time of 0, means there is no cooldown
    // to wait for.
    if (TbAlliance.ReOffTime < 1 || lastMove == 0) return {};
    return lastMove + getSettingMod::getEnvCfg("RemoveAllianceOfficeCD", 0);
}

void buildHeadquarters(MapTile tile) {
    requestOffice(worldActions::buildHeadquarters, tile, [tile](const OfficeReply& reply) {
        allianceMod::handleAfterAllnMainBuild(tile.x, tile.y, reply.OfficeId);
    });
}

void moveHeadquarters(MapTile tile) {
    requestOffice(worldActions::moveHeadquarters, tile, [tile](const OfficeReply& reply) {
        // These two feed headquartersCost and headquartersCooldownEnd, so the next price and
        // waiting time follow from this reply.
        TbAlliance.ReOffTime = reply.ReOffTime;
        TbAlliance.LastReTime = reply.LastReTime;
        // Takes the balance that the server reports instead of subtracting the price locally, so
        // the two cannot drift apart.
        rtUtils::role::updateRoleGameGold(reply.NowGameGold);
        allianceMod::handleAfterAllnMainMove(tile.x, tile.y);
    });
}

}  // namespace construction
