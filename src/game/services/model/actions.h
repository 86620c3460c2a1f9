/*
 * Ties requests for recruiting, curing, research and the gates to a numeric id and a reply type. A
 * caller fills a request record and passes it to `send` on the action, and its handler receives
 * the typed reply. RECORD names the fields of a struct a second time, so a field added to a struct
 * has to be added there too. Several actions share one reply type and use different parts of it,
 * which is why many reply fields are optional and are tested before use.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/wireId.h"
#include "core/net/action.h"
#include "game/role/model/buffRecords.h"
#include "game/rules/formation.h"
#include "game/services/model/gateData.h"
#include "game/services/model/gateRecords.h"

/// The actions of the guards, the research and the city's gates on the game server.
namespace servicesActions {

// Carries no price: `discipleRecruiting` works out the cost itself and takes it off once the reply
// has come.
struct RecruitRequest {
    int DiscipleType = 0;
    std::int64_t Count = 0;
    int BuildingPos = 0;
};
RECORD(RecruitRequest, DiscipleType, Count, BuildingPos)

struct RecruitQueueRequest {
    WireId QueueId;
    int BuildingPos = 0;
};
RECORD(RecruitQueueRequest, QueueId, BuildingPos)

struct RecruitSpeedUpRequest {
    // Names the building but no batch, unlike RecruitQueueRequest, so the handler has to remember
    // which batch it meant.
    int ItemId = 0;
    std::int64_t Num = 0;
    int Pos = 0;
};
RECORD(RecruitSpeedUpRequest, ItemId, Num, Pos)

struct CureRequest {
    std::string CureDisciple;  ///< The troops, as JSON text.
};
RECORD(CureRequest, CureDisciple)

struct DismissRequest {
    int DiscipleType = 0;
    std::int64_t Number = 0;
};
RECORD(DismissRequest, DiscipleType, Number)

struct CureQueueRequest {
    WireId CureQueueId;
};
RECORD(CureQueueRequest, CureQueueId)

struct ItemSpeedUpRequest {
    int ItemId = 0;
    std::int64_t Num = 0;
};
RECORD(ItemSpeedUpRequest, ItemId, Num)

struct TechRequest {
    int TechId = 0;
};
RECORD(TechRequest, TechId)

struct TechItemRequest {
    int ItemId = 0;
    std::int64_t Num = 0;
    int TechId = 0;
};
RECORD(TechItemRequest, ItemId, Num, TechId)

struct TechLevelRequest {
    int TechId = 0;
    int Level = 0;
};
RECORD(TechLevelRequest, TechId, Level)

struct GateRequest {
    int GateId = 0;
};
RECORD(GateRequest, GateId)

struct GateRepairRequest {
    // The points to add, not the durability that results: 200 on a gate at 300 is sent as 200.
    int Durable = 0;
    int GateId = 0;
};
RECORD(GateRepairRequest, Durable, GateId)

struct RuinsRequest {
    // Value-initialised to 0, which is `Place::elsewhere`; staying in place has to be set
    // explicitly.
    gateData::Place Flag{};
};
RECORD(RuinsRequest, Flag)

struct RecruitReply : Reply {
    WireId QueueId;
    std::string EndTime;
    std::optional<std::int64_t> GameGold;
    // Tested before anything of the Wudao is changed; without it `WudaoExp` is not read either.
    std::optional<int> WudaoLevel;
    std::optional<std::int64_t> WudaoExp;
};
RECORD(RecruitReply, QueueId, EndTime, GameGold, WudaoLevel, WudaoExp)

struct CureReply : Reply {
    WireId CureQueueId;
    std::string EndTime;
    std::optional<std::int64_t> GameGold;
    // Empty in the answer to a speed-up when the cure is still running, so it also serves as the
    // sign of completion.
    TroopMap CureDisciple;
};
RECORD(CureReply, CureQueueId, EndTime, GameGold, CureDisciple)

struct NewPlace {
    // A move of the city counts only when both coordinates are present; one alone is ignored.
    std::optional<int> X;
    std::optional<int> Y;
};
RECORD(NewPlace, X, Y)

struct GateReply : Reply {
    std::optional<std::int64_t> GameGold;
    // The seconds by which the running queues are postponed. Even a 0 refreshes the city, while an
    // absent value does not.
    std::optional<int> PauseTime;
    std::optional<std::vector<GateState>> GateList;
    std::optional<std::string> EndTime;
    std::optional<CityGate> TbCityGate;
    NewPlace UpdateFields;
    // Present but empty differs from absent: the first clears the guards and leaves no wounded,
    // the second leaves the guards as they are.
    std::optional<TroopMap> HurtStat;
};
RECORD(GateReply, GameGold, PauseTime, GateList, EndTime, TbCityGate, UpdateFields, HurtStat)

struct StudyEndedReply : Reply {
    std::optional<int> NowLevel;
    BuffMap BuffCache;
    std::optional<std::int64_t> GameGold;
};
RECORD(StudyEndedReply, NowLevel, BuffCache, GameGold)

struct StudyStartedReply : Reply {
    std::string UpgradeEndTime;
};
RECORD(StudyStartedReply, UpgradeEndTime)

inline constexpr net::Action<GateRequest, GateReply> unlockBeast{10130};
inline constexpr net::Action<GateRepairRequest, GateReply> repairGate{10131};
// Serves the main gate and the beasts alike. The handler for the gate restores it at once, the one
// for a beast starts a countdown.
inline constexpr net::Action<GateRequest, GateReply> rebuildGate{10132};
inline constexpr net::Action<GateRequest, GateReply> finishGateWithIngots{10133};
inline constexpr net::Action<RuinsRequest, GateReply> rebuildRuins{10134};
inline constexpr net::Action<net::NoParams, GateReply> rebuildAfterExile{10135};

inline constexpr net::Action<TechRequest, StudyStartedReply> study{10202};
inline constexpr net::Action<TechRequest, StudyEndedReply> finishStudyWithIngots{10204};
inline constexpr net::Action<TechLevelRequest, StudyEndedReply> checkStudy{10205, {.loading = net::Loading::none}};
inline constexpr net::Action<TechItemRequest, StudyEndedReply> speedUpStudy{10210};

/// 10303 and 10311 are also pushes of the alliance (`allianceMod::helpArrived`, `battleMail`), which share only the id.
inline constexpr net::Action<RecruitRequest, RecruitReply> recruit{10303, {.alsoPush = true}};
inline constexpr net::Action<RecruitQueueRequest, RecruitReply> finishRecruitWithIngots{10305};
inline constexpr net::Action<RecruitQueueRequest, RecruitReply> collectRecruits{10306, {.loading = net::Loading::none}};
inline constexpr net::Action<CureRequest, CureReply> cure{10310};
inline constexpr net::Action<CureQueueRequest, CureReply> checkCure{10311, {.alsoPush = true}};
inline constexpr net::Action<net::NoParams, CureReply> finishCureWithIngots{10312};
// Must keep the same request and reply types as `dismissWounded`, since `discipleMod::dismiss`
// binds one of the two to a single reference.
inline constexpr net::Action<DismissRequest> dismissHealthy{10313};
inline constexpr net::Action<DismissRequest> dismissWounded{10314};
inline constexpr net::Action<RecruitSpeedUpRequest> speedUpRecruits{10320};
inline constexpr net::Action<ItemSpeedUpRequest, CureReply> speedUpCure{10321};

}  // namespace servicesActions
