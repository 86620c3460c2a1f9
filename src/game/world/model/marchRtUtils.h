#pragma once

#include <functional>
#include <string>

#include "core/net/push.h"
#include "game/mail/model/reportRecords.h"
#include "game/rules/formation.h"
#include "game/rules/marchRecords.h"
#include "game/rules/runtimeLookups.h"

struct GarrisonShortReport : ReportEntry {
    std::optional<int> IsWin;
};
RECORD_EXTENDS(GarrisonShortReport, ReportEntry, IsWin)

/// The push about a fight at a tile that one of the player's marches guards.
struct GarrisonFight {
    std::string FightId;
    std::optional<GarrisonShortReport> BattleShortReport;
    std::vector<int> ArmyTypeList;  ///< The survivors; no lists when there are none.
    std::vector<std::int64_t> ArmyNumList;
    std::optional<enums::fightStatus> Status;
    TroopMap HurtArmy;
    std::optional<int> BadaoLevel;
    std::optional<std::int64_t> BadaoExp;
};
RECORD(GarrisonFight, FightId, BattleShortReport, ArmyTypeList, ArmyNumList, Status, HurtArmy, BadaoLevel, BadaoExp)

/// The player's own marches.
namespace rtUtils::fightRecord {

Rows<FightRecord>& getAllFightRecord();
int getFightRecordNum();

using logicMod::getFightRecordByUseQueue;
using logicMod::getUseQueueFightRecordNum;

Row<FightRecord> getFightRecordByCoordinate(int x, int y);
/// That march, when it stands guard there.
Row<FightRecord> getSelfDefendFight(int x, int y);

/// Overwrites the slots that the formation names.
void updateFightRecordWithFormation(const Row<FightRecord>& record, const Formation& formation);

/// Removes the last march with that id.
void removeFightRecord(const WireId& id);

/// Sends a gathering or guarding army home. `onRecalled` runs after the record has changed.
void recall(const Row<FightRecord>& march, std::function<void()> onRecalled = {});
/// Makes the record a march home that starts now.
void turnHome(FightRecord& march, std::string endTime);

void handleAfterDefendFight(const GarrisonFight& fight);
/// The outcome of a fight at a point that the player garrisons.
inline constexpr net::Push<GarrisonFight> garrisonFought{10106};

}  // namespace rtUtils::fightRecord

/// The hostile marches.
namespace rtUtils::enemyFight {

/// Appends the march unless one with its id is listed.
void addEnemyFight(const IncomingMarch& march);

/// Removes the last march with that id.
void removeEnemyFight(const std::string& id);

/// Removes every march that ends at the tile.
void removeEnemyFightToXY(int x, int y);

}  // namespace rtUtils::enemyFight
