#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/wireId.h"
#include "core/enums/march.h"

/// One of the player's own marches, spies included.
struct FightRecord {
    WireId Id;  ///< Goes back as it came, a number as a number.
    enums::fightStatus Status{};
    std::string TargetId;
    int TargetX = 0;
    int TargetY = 0;
    enums::atkTargetType TargetType{};
    std::string TargetName;
    int TargetLv = 0;
    int IsDefend = 0;
    std::string StartTime;  ///< May be empty.
    std::string EndTime;
    std::optional<int> FromX;  ///< Absent when the march started at the own city.
    std::optional<int> FromY;
    int IsUseQueue = 1;             ///< 0 for a march that takes none of the player's march queues.
    std::vector<int> ArmyTypeList;  ///< By slot. Spies have no lists; see `logicMod::generateFormation`.
    std::vector<std::int64_t> ArmyNumList;
    std::int64_t TakeGold = 0;
    std::int64_t TakeIron = 0;
    std::int64_t TakeWood = 0;
    std::int64_t TakeStone = 0;
    std::int64_t TakeFood = 0;

    int askNum = 0;  ///< How often the client has asked for the outcome.
};
RECORD(FightRecord, Id, Status, TargetId, TargetX, TargetY, TargetType, TargetName, TargetLv, IsDefend, StartTime,
       EndTime, FromX, FromY, IsUseQueue, ArmyTypeList, ArmyNumList, TakeGold, TakeIron, TakeWood, TakeStone, TakeFood)

/// Another player's march on the own city or on a point that the player holds, or an ally's garrison.
struct IncomingMarch {
    std::string Id;
    std::string FightRecordId;
    enums::fightStatus Status{};
    std::string AllianceId;
    std::string Name;  ///< The sender, with portrait and level.
    int MId = 0;
    int Lv = 0;
    int SX = 0;
    int SY = 0;
    int EX = 0;
    int EY = 0;
    std::string ST;
    std::string ET;
    int Type = 0;
    enums::atkTargetType TT{};
    std::vector<int> ArmyTypeList;
    std::vector<std::int64_t> ArmyNumList;

    int askNum = 0;  ///< How often the client has asked for the outcome.
};
RECORD(IncomingMarch, Id, FightRecordId, Status, AllianceId, Name, MId, Lv, SX, SY, EX, EY, ST, ET, Type, TT,
       ArmyTypeList, ArmyNumList)

namespace runtime {
namespace data {
extern Rows<FightRecord> TbFightRecord;
extern Rows<IncomingMarch> TbEnemyFight;
extern Rows<IncomingMarch> TbFriendFight;
extern Value TbDefendArmy;  ///< The defence line-up, kept as the server sent it.
}  // namespace data

Row<IncomingMarch> getEnemyFight(const std::string& id);
}  // namespace runtime
