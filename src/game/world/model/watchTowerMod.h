#pragma once

#include <cstdint>
#include <string>

#include "base/record.h"
#include "base/wireId.h"
#include "core/net/reply.h"
#include "game/rules/buildingTables.h"
#include "game/rules/prices.h"

/// One of the player's own towers.
struct WatchTower {
    std::string Id;
    int X = 0;
    int Y = 0;
    int Status = 0;  ///< A `towerStatus`.
    std::string StartTime;
    std::string CompleteTime;
    std::int64_t Durable = 0;
    std::int64_t TotalDurable = 0;
    int VisibleRange = 0;
};
RECORD(WatchTower, Id, X, Y, Status, StartTime, CompleteTime, Durable, TotalDurable, VisibleRange)

/// The state of anybody's tower (10744).
struct TowerReply : Reply {
    int TowerStatus = 0;
    std::int64_t Durable = 0;
    std::int64_t TotalDurable = 0;
    int VisibleRange = 1;
    std::string StartTime;
    std::string CompleteTime;
};
RECORD(TowerReply, TowerStatus, Durable, TotalDurable, VisibleRange, StartTime, CompleteTime)

namespace runtime::data {
extern Rows<WatchTower> TbWatchTower;
}

namespace watchTowerMod {

Rows<WatchTower>& getTowerList();
Row<WatchTower> getTowerInfo(const std::string& id);
Row<WatchTower> getTowerInfoByXY(int x, int y);
int getWatchTowerNum();
/// Of the towers under construction, the one that is finished first.
Row<WatchTower> getRecentBuildTower();

/// What the academy's level allows; empty while it is not built.
Ref<const BuildingEffects> getSkyFactorySpecialCfg();
bool checkCanBuildTower();

/// Records a tower whose construction starts now. An empty id adds nothing.
void insertNewTower(const std::string& id, int x, int y, const std::string& completeTime);
/// Tells whether there was one.
bool deleteTower(const std::string& id);
void removeTowerByXY(int x, int y);
/// Makes an own tower known to the open world map.
void addMapTowerData(const std::string& id);

void buildNewWatchTower(int x, int y);
void destroyTower(const WireId& id, int x, int y);

/// The special item of which one restores one point of durability.
inline constexpr int repairItemId = 4;
/// What is missing, as far as the items go; at least 1.
std::int64_t getMostRepairPoints(const TowerReply& state, std::int64_t itemsOwned);
/// A repair of so many points takes one repair item for each.
Price repairPrice(std::int64_t points);
void repairTower(const WireId& id, std::int64_t points, std::function<void()> onRepaired);

}  // namespace watchTowerMod
