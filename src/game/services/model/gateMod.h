#pragma once

#include "core/enums/march.h"
#include "core/net/push.h"
#include "game/rules/formation.h"
#include "game/rules/prices.h"
#include "game/services/model/gateRecords.h"
#include "game/services/model/gateTables.h"

namespace gateMod {

/// The guardian beasts follow the gate.
inline constexpr int gateId = 1;
inline constexpr int firstBeastId = 2;

/// The durability of a beast that has just fallen, and of one that is destroyed or being rebuilt.
inline constexpr int fallen = 0;
inline constexpr int destroyed = -1;

Ref<const CityGateRow> getBuildingCfg(int id);

/// What the gate's works cost: a beast's unlock in ingots, a repair of so many points one repair item for each, the
/// gate's repair while the free one cools down, and rebuilding a city in ruins where it stood.
Price unlockPrice(const CityGateRow& beast);
Price repairPrice(const CityGateRow& gate, std::int64_t points);
Price speedRepairPrice();
Price rebuildInPlacePrice();
/// The gate included.
int getUnlockBuildNums();
/// Nothing for a beast that is still locked.
std::optional<GateState> getGateData(int id);
/// Changes nothing for a beast that is still locked.
void updateGateData(int id, int durability, std::string time = {});
void setMainCityStatus(CityStatus status, std::string time = {});

/// Replaces the record. A guardian beast that has just fallen grants the war protection.
void updateTbCityGate(const CityGate& gate);

/// A gathering army that the city's fall sends home.
struct RecalledMarch {
    std::string FightId;
    enums::fightStatus Status{};
    std::string EndTime;
};
RECORD(RecalledMarch, FightId, Status, EndTime)

/// Push 10111.
struct CityStatusPush {
    CityState BrokenGate;
    std::vector<RecalledMarch> FightRecords;
};
RECORD(CityStatusPush, BrokenGate, FightRecords)

void changeCityStatusPush(const CityStatusPush& push);
inline constexpr net::Push<CityStatusPush> cityStatus{10111};

/// Lets the queues go on, that many seconds later. Only a positive span does anything.
void recoverQueueEndTime(std::int64_t seconds);
/// After an exile: the recruits are gone, and with `wounded` so is every guard but those.
void banishSoldierFunc(const std::optional<TroopMap>& wounded);

}  // namespace gateMod
