#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/net/action.h"
#include "game/dungeon/model/dungeonData.h"
#include "game/dungeon/model/dungeonRecords.h"
#include "game/dungeon/model/worldBossActions.h"

/// The dungeons' and the world boss's actions on the game server.
namespace dungeonActions {

struct OpenRequest {
    int DungeonCfgId = 0;
};
RECORD(OpenRequest, DungeonCfgId)

struct DungeonRequest {
    WireId DungeonId;
};
RECORD(DungeonRequest, DungeonId)

struct NpcRequest {
    WireId NpcId;
};
RECORD(NpcRequest, NpcId)

struct AttackRequest {
    WireId NpcId;
    std::string ArmyEmbattle;  ///< JSON text of the formation.
};
RECORD(AttackRequest, NpcId, ArmyEmbattle)

struct SpyRecordRequest {
    WireId SpyRecordId;
};
RECORD(SpyRecordRequest, SpyRecordId)

struct FightRequest {
    WireId FightId;
};
RECORD(FightRequest, FightId)

struct ReportPageRequest {
    WireId NpcId;  ///< The own stronghold.
    int NeedShowNum = 0;
    std::optional<WireId> LastReportId;  ///< Absent for the newest reports.
};
RECORD(ReportPageRequest, NpcId, NeedShowNum, LastReportId)

struct BossRequest {
    WireId BossId;
};
RECORD(BossRequest, BossId)

struct BossMarchRequest {
    WireId BossId;
    std::string ArmyEmbattle;  ///< JSON text of the formation.
};
RECORD(BossMarchRequest, BossId, ArmyEmbattle)

struct StrikeRequest {
    WireId BossId;
    actions::worldBoss::AttackType Type{};
};
RECORD(StrikeRequest, BossId, Type)

struct ChallengeRequest {
    WireId BossId;
    std::string RoleGuid;
};
RECORD(ChallengeRequest, BossId, RoleGuid)

struct ChallengeReportRequest {
    std::int64_t ReportId = 0;
};
RECORD(ChallengeReportRequest, ReportId)

/// A settlement goes unseen: it runs by the clock while the player plays on.
inline constexpr net::Policy settling{.loading = net::Loading::none};

inline constexpr net::Action<OpenRequest, DungeonReply> open{11301};
inline constexpr net::Action<DungeonRequest, DungeonReply> enter{11302};
inline constexpr net::Action<DungeonRequest, dungeonData::ProgressReply> progress{11303};
inline constexpr net::Action<DungeonRequest> abandon{11304};
inline constexpr net::Action<NpcRequest, dungeonData::GarrisonReply> garrison{11306};
inline constexpr net::Action<NpcRequest, dungeonData::SpyReply> spy{11311};
inline constexpr net::Action<AttackRequest, dungeonData::AttackReply> attack{11312};
inline constexpr net::Action<SpyRecordRequest, dungeonData::SpyArrival> spyArrives{11314, settling};
inline constexpr net::Action<FightRequest, dungeonData::AttackArrival> attackArrives{11315, settling};
inline constexpr net::Action<SpyRecordRequest> spyReturns{11316, settling};
inline constexpr net::Action<FightRequest, dungeonData::AttackReturn> attackReturns{11317, settling};
inline constexpr net::Action<ReportPageRequest, dungeonData::FightReportPage> fightReports{11331};
inline constexpr net::Action<ReportPageRequest, dungeonData::SpyReportPage> spyReports{11332};

/// Every boss reply may carry the rankings, which are announced before its caller hears of it.
template <class R>
using Ranked = actions::worldBoss::Ranked<R>;

/// 12502 to 12509 are also pushes of the expedition (`contestPushes::expedition`), which share only the id.
inline constexpr net::Policy alsoContestPush{.alsoPush = true};

/// The fight's data and the ranks bring the whole of the server's players and alliances, their places in any order.
inline constexpr std::string_view rankingLists[] = {"RoleRankList", "AllianceRankList"};
inline constexpr net::BestPlaces bossRankings{.lists = rankingLists, .placeKey = "Rank"};

inline constexpr net::Action<BossMarchRequest, Ranked<actions::worldBoss::MarchReply>> sendBossArmy{12502,
                                                                                                    alsoContestPush};
inline constexpr net::Action<FightRequest, Ranked<actions::worldBoss::ArrivalReply>> bossArrival{12503,
                                                                                                 alsoContestPush};
inline constexpr net::Action<BossRequest, Ranked<actions::worldBoss::FightDataReply>> bossFightData{
    12504, {.alsoPush = true, .bestPlaces = &bossRankings}};
inline constexpr net::Action<StrikeRequest, Ranked<actions::worldBoss::StrikeReply>> strike{12505, alsoContestPush};
inline constexpr net::Action<ChallengeRequest, Ranked<actions::worldBoss::ChallengeReply>> challenge{12506,
                                                                                                     alsoContestPush};
/// Asked every ten seconds behind the panel.
inline constexpr net::Action<BossRequest, Ranked<Reply>> bossRanks{
    12507, {.loading = net::Loading::none, .alsoPush = true, .bestPlaces = &bossRankings}};
inline constexpr net::Action<FightRequest, Ranked<actions::worldBoss::MarchReply>> recallBossArmy{12508,
                                                                                                  alsoContestPush};
inline constexpr net::Action<net::NoParams, Ranked<actions::worldBoss::HistoryReply>> bossHistory{12509,
                                                                                                  alsoContestPush};
inline constexpr net::Action<ChallengeReportRequest, Ranked<actions::worldBoss::ChallengeReport>> challengeReport{
    10774};

}  // namespace dungeonActions
