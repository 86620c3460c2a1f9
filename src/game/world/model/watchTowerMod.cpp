/*
 * Keeps the list of the player's watch towers and sends the requests to build, repair and tear
 * them down. Limits and starting values come from the effects of the academy's present level.
 * Local data changes only in the reply callbacks: a new tower is put in the list first, then
 * turned into a map point from that row, then shown. The list is first filled in the `records`
 * step of the login.
 */
#include "game/world/model/watchTowerMod.h"
#include "game/rules/rounding.h"
#include "game/shop/model/goodsMod.h"

#include <fmt/format.h>

#include "core/common/dates.h"
#include "core/runtime/roleData.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/alliance/model/allianceMod.h"
#include "game/common/model/loginData.h"
#include "game/common/model/show.h"
#include "game/rules/buildingMod.h"
#include "game/rules/mapPoint.h"
#include "game/world/model/actions.h"
#include "game/world/model/areaData.h"
#include "game/world/model/marchRtUtils.h"
#include "game/world/model/worldMapLogicMod.h"

namespace runtime::data {
ROLE_DATA(TbWatchTower);
}

namespace watchTowerMod {
namespace {

using namespace runtime::data;

// Copies the effects, or gives default ones when there are none, so callers need no null check.
BuildingEffects academyEffects() {
    const auto effects = getSkyFactorySpecialCfg();
    return effects ? *effects : BuildingEffects{};
}

}  // namespace

Rows<WatchTower>& getTowerList() {
    return TbWatchTower;
}

Row<WatchTower> getTowerInfo(const std::string& id) {
    return findRow(TbWatchTower, &WatchTower::Id, id);
}

Row<WatchTower> getTowerInfoByXY(int x, int y) {
    for (const auto& tower : TbWatchTower) {
        if (tower->X == x && tower->Y == y) return tower;
    }
    return {};
}

int getWatchTowerNum() {
    return static_cast<int>(TbWatchTower.size());
}

// Gives the tower under construction that will be complete first, or null when none is being
// built. Of two finishing in the same second, the one earlier in the list wins.
Row<WatchTower> getRecentBuildTower() {
    Row<WatchTower> first;
    for (const auto& tower : TbWatchTower) {
        if (tower->Status != towerStatus::building) continue;
        if (!first || common::dateToSec(tower->CompleteTime) < common::dateToSec(first->CompleteTime)) first = tower;
    }
    return first;
}

// Points into the level's configuration instead of copying it. The result is null without an
// academy or without a configuration for its level, so check it or go through `academyEffects`.
Ref<const BuildingEffects> getSkyFactorySpecialCfg() {
    const auto academy = buildingMod::getBuildingInfo(buildingPos::academy);
    if (!academy) return {};
    const auto level = buildingMod::getTcBuildingLevel(academy->BuildingType, academy->Level);
    return level ? &level->SpecialCfg : nullptr;
}

bool checkCanBuildTower() {
    // Towers still under construction are in the list and count too. With a `TowerNum` of 3, two
    // towers leave room for one more and three do not.
    return academyEffects().TowerNum > getWatchTowerNum();
}

// An empty id adds nothing. The tower starts at full durability, with `Durable` and `TotalDurable`
// both taken from the academy's effects at this moment.
void insertNewTower(const std::string& id, int x, int y, const std::string& completeTime) {
    if (id.empty()) return;
    const BuildingEffects academy = academyEffects();
    TbWatchTower.push_back(makeRow<WatchTower>({.Id = id,
                                                .X = x,
                                                .Y = y,
                                                .Status = towerStatus::building,
                                                .StartTime = serverClock::nowText(),
                                                .CompleteTime = completeTime,
                                                .Durable = academy.Durable,
                                                .TotalDurable = academy.Durable,
                                                .VisibleRange = academy.WatchRange}));
}

bool deleteTower(const std::string& id) {
    // For an unknown id the lookup gives a null row, which matches no tower, so nothing is erased
    // and the result is false.
    return std::erase(TbWatchTower, getTowerInfo(id)) > 0;
}

void removeTowerByXY(int x, int y) {
    std::erase(TbWatchTower, getTowerInfoByXY(x, y));
}

// Builds the point from the listed row, so the tower must be in the list already; otherwise
// nothing happens. The range is read from the academy's effects, not from the row. Without an
// alliance its three fields keep their defaults.
void addMapTowerData(const std::string& id) {
    const auto tower = getTowerInfo(id);
    if (!tower) return;
    areaRows::Tower row;
    row.Id = id;
    row.X = tower->X;
    row.Y = tower->Y;
    row.Sta = tower->Status;
    row.Rid = Role.RoleGuid;
    row.Name = Role.NickName;
    row.R = academyEffects().WatchRange;
    if (const auto allianceId = allianceMod::getAllianceInfo()) {
        row.AId = *allianceId;
        row.SN = TbAlliance.ShortName;
        row.Flag = TbAlliance.FlagId;
    }
    worldMapLogicMod::addNewPointData({.WatchTower = {row}});
}

void buildNewWatchTower(int x, int y) {
    worldActions::buildTower.send({.X = x, .Y = y}, [x, y](const worldActions::BuildReply& reply) {
        // The order matters: `addMapTowerData` finds the tower by the id inserted here, and the
        // element is added once the point data exists.
        insertNewTower(reply.TowerId, x, y, reply.CompleteTime);
        addMapTowerData(reply.TowerId);
        worldMapLogicMod::addMapElement(x, y);
    });
}

void destroyTower(const WireId& id, int x, int y) {
    worldActions::destroyTower.send({.TowerId = id}, [id, x, y](const Reply&) {
        // Marches against the tower go before the map is refreshed, so the refresh no longer finds
        // them in the list.
        rtUtils::enemyFight::removeEnemyFightToXY(x, y);
        worldMapLogicMod::updateMapElement();
        // The list entry is removed by id, the map point by its tile.
        deleteTower(id.text());
        worldMapLogicMod::removePoint(x, y);
        show::message(fmt::format("坐标({},{})的哨塔已拆除!", x, y));
    });
}

std::int64_t getMostRepairPoints(const TowerReply& state, std::int64_t itemsOwned) {
    const auto missing =
        logicMod::roundDown(static_cast<double>(state.TotalDurable) - static_cast<double>(state.Durable));
    // The repair is limited by the missing durability and by the items owned, but is at least 1.
    // With 70 of 100 left, 12 items give 12 and 50 items give 30; a whole tower or no items still
    // gives 1.
    return std::max<std::int64_t>(std::min(missing, itemsOwned), 1);
}

Price repairPrice(std::int64_t points) {
    // One repair item pays for one point.
    return Price::goods(enums::goodsType::SPECIAL_ITEM, repairItemId, points);
}

// `onRepaired` must hold a function, since it is called without a check.
void repairTower(const WireId& id, std::int64_t points, std::function<void()> onRepaired) {
    worldActions::repairTower.send({.TowerId = id, .RepairNum = points}, [=](const worldActions::RepairReply& reply) {
        // The reply brings the number of items left, so it is set and not subtracted.
        goodsMod::updateItemNum(enums::goodsType::SPECIAL_ITEM, repairItemId, reply.RemainNum);
        // The tower is looked up again because it may have left the list while the request was
        // under way; the item count is updated regardless.
        if (const auto tower = getTowerInfo(id.text())) tower->Durable = reply.Durable;
        onRepaired();
    });
}

}  // namespace watchTowerMod

const loginMod::ReadsLoginData readsTowers{loginMod::LoginStep::records, "TbWatchTower", runtime::data::TbWatchTower};
