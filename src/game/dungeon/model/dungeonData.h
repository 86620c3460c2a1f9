#pragma once

#include <functional>

#include "core/net/netProtocol.h"
#include "game/dungeon/model/dungeonRecords.h"

/// The dungeon's requests. A refusal shows its reason and does not reach the listener.
namespace dungeonData {

using netProtocol::Callback;

struct ProgressReply : Reply, DungeonProgress {};
void fromValue(const Value& value, ProgressReply& reply);

struct GarrisonReply : Reply {
    TroopMap DiscipleData;
};
RECORD(GarrisonReply, DiscipleData)

struct SpyReply : Reply {
    WireId SpyRecordId;
    std::string EndTime;
};
RECORD(SpyReply, SpyRecordId, EndTime)

struct AttackReply : Reply {
    WireId FightId;
    std::string EndTime;
    int ResponseId = 0;
};
RECORD(AttackReply, FightId, EndTime, ResponseId)

struct SpyArrival : Reply {
    std::string EndTime;
    std::optional<DungeonSpyReport> SpyShortReport;
};
RECORD(SpyArrival, EndTime, SpyShortReport)

/// `Stat` is 0 for a won fight and 1 for a lost one.
struct AttackArrival : Reply {
    std::string ReturnTime;
    enums::fightStatus Status = enums::fightStatus::DUNGEON_RETURN;
    Formation ReturnArmy;
    std::optional<DungeonFightReport> BattleShortReport;
    std::string Rewards;
};
RECORD(AttackArrival, ReturnTime, Status, ReturnArmy, BattleShortReport, Rewards)

struct AttackReturn : Reply {
    TroopMap ReturnArmy;
};
RECORD(AttackReturn, ReturnArmy)

struct FightReportPage : Reply {
    std::vector<DungeonFightReport> ReportList;
    int ReportNum = 0;
};
RECORD(FightReportPage, ReportList, ReportNum)

struct SpyReportPage : Reply {
    std::vector<DungeonSpyReport> ReportList;
    int ReportNum = 0;
};
RECORD(SpyReportPage, ReportList, ReportNum)

/// Opens a dungeon; enters one that is running; asks how far its win conditions are met.
void request_11301(int dungeonCfgId, Callback<DungeonReply> listener);
void request_11302(const WireId& dungeonId, Callback<DungeonReply> listener);
void request_11303(const WireId& dungeonId, Callback<ProgressReply> listener);
void abandon(const WireId& dungeonId, Callback<Reply> listener);
/// The guards of a friendly stronghold.
void request_11306(const WireId& npcId, Callback<GarrisonReply> listener);
void spy(const WireId& npcId, Callback<SpyReply> listener);
void attack(const WireId& npcId, const Formation& embattle, Callback<AttackReply> listener);

/// Frees the caller's settlement lock: after the listener, or alone when the server has nothing to settle yet, refuses
/// or does not answer.
using Release = std::function<void()>;

/// The settlements: a spy arrives; an attack arrives; a spy is back; an attack is back.
void request_11314(const WireId& spyRecordId, Callback<SpyArrival> listener, Release releaseListener);
void request_11315(const WireId& fightId, Callback<AttackArrival> listener, Release releaseListener);
void request_11316(const WireId& spyRecordId, Callback<Reply> listener, Release releaseListener);
void request_11317(const WireId& fightId, Callback<AttackReturn> listener, Release releaseListener);

struct Page {
    int NeedShowNum = 0;
    std::optional<WireId> LastReportId;  ///< Absent for the newest reports.
};
RECORD(Page, NeedShowNum, LastReportId)

/// A page of the battle reports; of the spy reports.
void request_11331(const Page& page, Callback<FightReportPage> listener);
void request_11332(const Page& page, Callback<SpyReportPage> listener);

}  // namespace dungeonData
