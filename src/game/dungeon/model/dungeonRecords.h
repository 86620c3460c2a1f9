#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/wireId.h"
#include "core/net/reply.h"
#include "game/mail/model/reportDetails.h"
#include "game/rules/marchRecords.h"

/// A dungeon that the role may play.
struct DungeonEntry {
    int CfgId = 0;
    int FortId = 0;  ///< The fort of the world map at which it is entered.
    std::string Desc;
    WireId DungeonId;  ///< The running instance; empty while it is not open.
};
RECORD(DungeonEntry, CfgId, FortId, Desc, DungeonId)

/// One of the player's attacks or spies inside a dungeon.
struct DungeonMarch : FightRecord {
    int ResponseId = 0;  ///< The key of the prologue's script.
};
RECORD_EXTENDS(DungeonMarch, FightRecord, ResponseId)

/// An enemy or friendly march inside a dungeon.
struct DungeonNpcMarch : IncomingMarch {
    bool NoTorch = false;
    int ResponseId = 0;
};
RECORD_EXTENDS(DungeonNpcMarch, IncomingMarch, NoTorch, ResponseId)

/// A stronghold as the server sends it.
struct DungeonNpc {
    WireId Id;  ///< Goes back as it came, a number as a number.
    int X = 0;
    int Y = 0;
    std::string Name;
    int Level = 0;
    int ImageType = 0;
    int ImageId = 0;
    std::int64_t DiscipleNum = 0;
    int MarchResponseId = 0;
    std::string FireEndTime;

    // Only the player's own has these.
    std::int64_t Leadership = 0;  ///< The most guards that one slot takes.
    TroopMap DiscipleData;
    std::int64_t DeadArmyNum = 0;
};
RECORD(DungeonNpc, Id, X, Y, Name, Level, ImageType, ImageId, DiscipleNum, MarchResponseId, FireEndTime, Leadership,
       DiscipleData, DeadArmyNum)

/// Numbers by the name of a win condition, such as "KillArmyNum"; the information box draws a line for each.
struct DungeonConditions : std::map<std::string, std::int64_t> {
    using std::map<std::string, std::int64_t>::map;
};
void fromValue(const Value& value, DungeonConditions& conditions);
Value toValue(const DungeonConditions& conditions);

struct DungeonGoal {
    DungeonConditions Condition;
};
RECORD(DungeonGoal, Condition)

/// An instance as it is opened or entered; the dungeon scene's parameters.
struct DungeonReply : Reply {
    WireId DungeonId;
    Rows<DungeonMarch> FightRecordList;
    Rows<DungeonMarch> SpyRecordList;
    Rows<DungeonNpcMarch> DungeonEnemyFightRecord;
    Rows<DungeonNpcMarch> DungeonFriendFightRecord;
    std::int64_t FriendArmyTotalNum = 0;
    std::optional<std::int64_t> FriendArmyRestNum;
    std::int64_t EnemyArmyTotalNum = 0;
    std::optional<std::int64_t> EnemyArmyRestNum;
    std::string DungeonStartTime;
    std::string DungeonEndTime;  ///< Empty without a time limit.
    int OutArmyNum = 0;
    DungeonGoal WinCdt;
    int HaveUnread = 0;
    int SelfFlagId = 0;
    int EmemyFlagId = 0;
    bool IsLocal = false;  ///< The scripted prologue.
    DungeonNpc SelfNpcData;
    std::vector<DungeonNpc> NpcData;
    std::vector<DungeonNpc> FriendNpcData;
    double MapStyle = 1;  ///< See `dungeonMod::layoutNumber`.
    std::optional<int> ExtraCfgId;
};
RECORD(DungeonReply, DungeonId, FightRecordList, SpyRecordList, DungeonEnemyFightRecord, DungeonFriendFightRecord,
       FriendArmyTotalNum, FriendArmyRestNum, EnemyArmyTotalNum, EnemyArmyRestNum, DungeonStartTime, DungeonEndTime,
       OutArmyNum, WinCdt, HaveUnread, SelfFlagId, EmemyFlagId, IsLocal, SelfNpcData, NpcData, FriendNpcData, MapStyle,
       ExtraCfgId)

struct DungeonFightReport {
    WireId Id;  ///< Goes back as it came, as the last report of a page.
    std::string TargetName;
    int TargetLevel = 0;
    std::int64_t ADeadNum = 0;  ///< Own guards lost.
    std::int64_t DDeadNum = 0;
    std::string HistoryId;
    int IsAttacker = 0;
    std::optional<int> IsWinner;  ///< Absent for a fight without a verdict.
    std::string ReportTime;
    std::string Rewards;  ///< An award text; see `goodsMod::parseAwards`.
};
RECORD(DungeonFightReport, Id, TargetName, TargetLevel, ADeadNum, DDeadNum, HistoryId, IsAttacker, IsWinner, ReportTime,
       Rewards)

struct DungeonSpyReport {
    WireId Id;
    std::string TargetName;
    int TargetLevel = 0;
    int TargetX = 0;
    int TargetY = 0;
    std::string ReportTime;
    TroopMap DiscipleData;
    std::vector<SpiedArmy> ArmyInfo;
};
RECORD(DungeonSpyReport, Id, TargetName, TargetLevel, TargetX, TargetY, ReportTime, DiscipleData, ArmyInfo)

/// How far the win conditions of an instance are met.
struct DungeonProgress {
    int Type = 0;
    std::string Desc;
    DungeonConditions Progress;
};
RECORD(DungeonProgress, Type, Desc, Progress)

/// Push 10401.
struct DungeonFinish {
    WireId DungeonId;
    int IsPass = 0;
    std::string Name;
};
RECORD(DungeonFinish, DungeonId, IsPass, Name)

namespace runtime::data {
extern Rows<DungeonEntry> DungeonList;
}
