#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/jsonText.h"
#include "base/record.h"
#include "core/enums/battle.h"
#include "core/enums/mail.h"
#include "core/enums/world.h"
#include "game/common/model/petSeats.h"
#include "game/rules/formation.h"

/// Troops by type, a row each in a report.
struct ReportTroops : std::map<int, std::int64_t> {};
void fromValue(const Value& value, ReportTroops& troops);
Value toValue(const ReportTroops& troops);
using ReportTroopMap = JsonText<ReportTroops>;

struct SpiedArmy {
    int Type = 0;
    std::int64_t Num = 0;
    int Pos = 0;
};
RECORD(SpiedArmy, Type, Num, Pos)

struct SpyReport {
    std::int64_t Id = 0;  ///< The `ReportId` of its list entry.
    enums::worldPointType SpyType{};
    int X = 0;
    int Y = 0;
    std::string SpyTime;
    std::string SpyName;
    std::string DefendRoleName;
    std::string DefendAllianceName;
    std::string TargetId;
    int MasterId = 0;
    int Lv = 0;
    std::optional<std::int64_t> DefendArmyNum;
    std::vector<std::int64_t> ResNumInfo;
    std::vector<std::int64_t> NeedGatherRes;
    std::vector<SpiedArmy> ArmyInfo;
    std::vector<int> TargetJobRank;
    petLineUp::SentSeats SpiritBeastInfo;
};
RECORD(SpyReport, Id, SpyType, X, Y, SpyTime, SpyName, DefendRoleName, DefendAllianceName, TargetId, MasterId, Lv,
       DefendArmyNum, ResNumInfo, NeedGatherRes, ArmyInfo, TargetJobRank, SpiritBeastInfo)

/// Fields that begin with A are the attacker's, with D the defender's, and with T the target's.
struct BattleReport {
    std::int64_t ReportId = 0;
    std::string HistoryId;  ///< The stored fight; empty when there is no replay.
    enums::battleType BattleType{};
    std::string BattleTime;
    int X = 0;
    int Y = 0;
    std::string TName;
    std::string TAllianceName;
    std::string WinnerId;
    std::int64_t GainJG = 0;
    std::int64_t LoserGainJG = 0;
    std::optional<std::string> Rewards;  ///< Absent: no spoils at all.
    std::vector<std::int64_t> ResNumList;

    std::string ARoleGuid;
    std::string AName;
    std::string AAllianceName;
    std::string AShortName;
    int AMasterId = 0;
    int ALevel = 0;
    int AX = 0;
    int AY = 0;
    std::int64_t OverflowA = 0;
    ReportTroopMap ADeadStat;
    petLineUp::SentSeats ASpiritBeastInfo;
    JsonText<std::vector<int>> AJobRank;
    JsonText<std::vector<std::int64_t>> ALostSkillPower;

    std::string DId;
    std::string DName;
    std::string DAllianceName;
    std::string DShortName;
    int DMasterId = 0;
    int DLevel = 0;
    std::int64_t OverflowD = 0;
    ReportTroopMap DDeadStat;
    petLineUp::SentSeats DSpiritBeastInfo;
    JsonText<std::vector<int>> DJobRank;
    JsonText<std::vector<std::int64_t>> DLostSkillPower;
};
RECORD(BattleReport, ReportId, HistoryId, BattleType, BattleTime, X, Y, TName, TAllianceName, WinnerId, GainJG,
       LoserGainJG, Rewards, ResNumList, ARoleGuid, AName, AAllianceName, AShortName, AMasterId, ALevel, AX, AY,
       OverflowA, ADeadStat, ASpiritBeastInfo, AJobRank, ALostSkillPower, DId, DName, DAllianceName, DShortName,
       DMasterId, DLevel, OverflowD, DDeadStat, DSpiritBeastInfo, DJobRank, DLostSkillPower)

struct ReturnReport {
    std::int64_t ReportId = 0;
    int X = 0;
    int Y = 0;
    std::string TargetName;
    int TargetLv = 0;
    enums::reportReturnType ReturnType{};
};
RECORD(ReturnReport, ReportId, X, Y, TargetName, TargetLv, ReturnType)

struct CollectReport {
    std::int64_t ReportId = 0;
    int X = 0;
    int Y = 0;
    int ResourceType = 0;
    std::string TargetName;
    int TargetLv = 0;
    std::string ReturnTime;
    std::vector<std::int64_t> ResNumList;
    std::optional<std::string> Rewards;
    std::int64_t GameGold = 0;
};
RECORD(CollectReport, ReportId, X, Y, ResourceType, TargetName, TargetLv, ReturnTime, ResNumList, Rewards, GameGold)

/// Fields that begin with A are the attacker's, and with M the monster's.
struct MonsterReport {
    std::int64_t ReportId = 0;
    std::string HistoryId;
    std::string BattleTime;
    int IsWin = 0;
    std::string Rewards;

    std::string AName;
    std::string AShortName;
    int AMasterId = 0;
    int ALv = 0;
    int AX = 0;
    int AY = 0;
    ReportTroopMap ADeadStat;

    std::string MName;
    int MType = 0;
    int MShowType = 0;
    int MLv = 0;
    int MX = 0;
    int MY = 0;
    std::optional<double> MArmyPercent;
    ReportTroopMap DDeadStat;
};
RECORD(MonsterReport, ReportId, HistoryId, BattleTime, IsWin, Rewards, AName, AShortName, AMasterId, ALv, AX, AY,
       ADeadStat, MName, MType, MShowType, MLv, MX, MY, MArmyPercent, DDeadStat)

/// The details of the reports that have been opened.
namespace runtime::data {
extern Rows<SpyReport> TbSpyReport;
extern Rows<BattleReport> TbBattleReport;
extern Rows<ReturnReport> TbReturnReport;
extern Rows<CollectReport> TbCollectReport;
extern Rows<MonsterReport> TbMonsterReport;
}  // namespace runtime::data

/// Who spied on the player; their name is the list entry's `TargetName`.
struct BeSpiedReport {
    int AMasterId = 1;
    int ALv = 1;
    int AX = 0;
    int AY = 0;
    std::string SpyTime;
    std::string SpyName;  ///< The player's place that was spied on.
};
RECORD(BeSpiedReport, AMasterId, ALv, AX, AY, SpyTime, SpyName)

/// The player's spies at a monster fort.
struct DynSpyReport {
    std::int64_t Id = 0;
    std::string TargetId;
    std::string TargetName;
    int TargetType = 1;  ///< The portrait of the fort's building.
    int TargetLv = 1;
    int TargetX = 0;
    int TargetY = 0;
    std::string SpyTime;
    std::vector<SpiedArmy> Embattle;
    ReportTroopMap DiscipleInfo;
};
RECORD(DynSpyReport, Id, TargetId, TargetName, TargetType, TargetLv, TargetX, TargetY, SpyTime, Embattle, DiscipleInfo)

struct CurseReport {
    std::int64_t Id = 0;
    std::int64_t ReportId = 0;
    std::string CurseTime;
    std::string CurseRoleName;  ///< Who cursed.
    std::string TargetName;     ///< Whose city was cursed.
    std::optional<ReportTroopMap> LostDisciple;
    std::optional<std::vector<std::int64_t>> LostResource;  ///< By resource type, from 1.
};
RECORD(CurseReport, Id, ReportId, CurseTime, CurseRoleName, TargetName, LostDisciple, LostResource)

/// A watch tower's fight; fields that begin with A are the attacker's and with T the tower's.
struct TowerReport {
    std::int64_t Id = 0;
    std::string BattleTime;
    std::string AName;
    int AMasterId = 1;
    int ALevel = 1;
    int AX = 0;
    int AY = 0;
    std::string DName;
    int TX = 0;
    int TY = 0;
    std::int64_t TDurable = 0;
    std::int64_t TotalDurable = 0;
};
RECORD(TowerReport, Id, BattleTime, AName, AMasterId, ALevel, AX, AY, DName, TX, TY, TDurable, TotalDurable)
