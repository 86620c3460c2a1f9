#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/enums/march.h"
#include "game/dungeon/model/dungeonRecords.h"

/// A line of the prologue's speech box, with what a tap on it does.
struct DialogRow {
    std::string Content;  ///< "{role_name}" stands for the role's name.
    bool IsRole = false;
    std::string Name;
    int ImgId = 0;
    std::string Direction;  ///< "left", or the other side.
    double DeltaX = 0;
    double DeltaY = 0;
    double NameX = 0;
    double NameY = 0;
    std::optional<int> NextDialog;
    std::optional<int> NeedPhase;
    std::optional<int> SetPhase;
    std::vector<int> EnemyFightRecord;
    std::vector<int> FriendFightRecord;
    bool RemoveMask = false;
    std::optional<double> SpeedX;
    std::optional<double> SpeedY;
    std::optional<int> StayDelay;  ///< Milliseconds.
    std::optional<int> DelayTime;
    bool DungeonEnter = false;
    bool DungeonExit = false;
    int ExitDelay = 0;  ///< Seconds.
    bool DungeonEnd = false;
};
RECORD(DialogRow, Content, IsRole, Name, ImgId, Direction, DeltaX, DeltaY, NameX, NameY, NextDialog, NeedPhase,
       SetPhase, EnemyFightRecord, FriendFightRecord, RemoveMask, SpeedX, SpeedY, StayDelay, DelayTime, DungeonEnter,
       DungeonExit, ExitDelay, DungeonEnd)

struct DialogLink {
    std::optional<int> DialogId;
};
RECORD(DialogLink, DialogId)

struct ScriptExtra {
    std::optional<int> DialogId;
    std::vector<int> EnemyFightRecord;
    std::vector<int> FriendFightRecord;
};
RECORD(ScriptExtra, DialogId, EnemyFightRecord, FriendFightRecord)

/// A march that the script sends across the map.
struct ScriptMarch {
    std::string Id;
    int SX = 0;
    int SY = 0;
    int EX = 0;
    int EY = 0;
    int MarchNeedTime = 0;  ///< Seconds.
    enums::fightStatus Status = enums::fightStatus::DUNGEON_MARCH_NPC;
    std::optional<int> ResponseId;
    bool NoTorch = false;
};
RECORD(ScriptMarch, Id, SX, SY, EX, EY, MarchNeedTime, Status, ResponseId, NoTorch)

/// The answer to the player's march on a stronghold.
struct MarchResponse {
    std::string FightId;
    int MarchNeedTime = 0;
    enums::fightStatus Status = enums::fightStatus::DUNGEON_MARCH_NPC;
    int ResponseId = 0;
};
RECORD(MarchResponse, FightId, MarchNeedTime, Status, ResponseId)

/// What the player's attack does on arrival, and how long it takes back.
struct AttackResponse {
    int MarchNeedTime = 0;
    enums::fightStatus Status = enums::fightStatus::DUNGEON_RETURN;
    bool IsTargetLost = false;
};
RECORD(AttackResponse, MarchNeedTime, Status, IsTargetLost)

/// What a scripted march does on arrival.
struct ScriptArrival {
    bool IsTargetLost = false;
    bool IsTargetOnFire = false;
    std::optional<int> SetPhase;
    std::vector<int> EnemyFightRecord;
    std::vector<int> FriendFightRecord;
    std::optional<int> DialogId;
};
RECORD(ScriptArrival, IsTargetLost, IsTargetOnFire, SetPhase, EnemyFightRecord, FriendFightRecord, DialogId)

struct ScriptAward {
    int Type = 0;
    int Id = 0;
    std::int64_t Count = 0;
};
RECORD(ScriptAward, Type, Id, Count)

/// The prologue's tables, each by number.
struct PrologueScript {
    std::map<int, DungeonReply> dungeonBaseCfg;
    std::map<int, DialogLink> preEnterCfg;
    std::map<int, DialogLink> afterExitCfg;
    std::map<int, ScriptExtra> extraCfg;
    std::map<int, ScriptMarch> otherFightRecordCfg;
    std::map<int, MarchResponse> marchResponseCfg;
    std::map<int, AttackResponse> atkResponseCfg;
    std::map<int, ScriptArrival> otherArriveCfg;
    std::map<int, DialogRow> dialogCfg;
    std::vector<ScriptAward> finishItemList;
};
RECORD(PrologueScript, dungeonBaseCfg, preEnterCfg, afterExitCfg, extraCfg, otherFightRecordCfg, marchResponseCfg,
       atkResponseCfg, otherArriveCfg, dialogCfg, finishItemList)
