#pragma once

#include "core/net/netProtocol.h"
#include "game/dungeon/model/worldBossRecords.h"
#include "game/mail/model/reportDetails.h"
#include "game/mail/model/reportRecords.h"
#include "game/mail/model/reportRequests.h"
#include "game/rules/fightSetup.h"
#include "game/world/model/marchOutcomes.h"

/// What a challenge between two armies at a boss has left of the player's.
struct BossChallengeOutcome : BossRankings {
    std::optional<ReportEntry> BattleShortReport;
    std::int64_t RemainPower = 0;
    std::vector<std::int64_t> ArmyNumList;
    std::vector<int> ArmyTypeList;
    TroopMap CureDiscipleList;
    TroopMap ReturnDiscipleList;
};
RECORD_EXTENDS(BossChallengeOutcome, BossRankings, BattleShortReport, RemainPower, ArmyNumList, ArmyTypeList,
               CureDiscipleList, ReturnDiscipleList)

/// The world boss's requests. The rankings of a reply are announced before its callback runs.
namespace actions::worldBoss {

using netProtocol::Callback;

enum class AttackType { normal = 0, skill = 1 };

/// A reply with the rankings that any boss reply may carry.
template <class R>
struct Ranked : R {
    BossRankings rankings;
};

template <class R>
void fromValue(const Value& value, Ranked<R>& reply) {
    record::merge<R>(reply, value);
    record::merge(reply.rankings, value);
}

struct MarchReply : Reply {
    WireId FightId;
    std::string StartTime;
    std::string EndTime;
    enums::fightStatus Status = enums::fightStatus::WORLD_BOSS_CALL_BACK;
};
RECORD(MarchReply, FightId, StartTime, EndTime, Status)

struct ArrivalReply : MarchOutcome {
    std::optional<ReportEntry> ReturnAllReport;
};
RECORD_EXTENDS(ArrivalReply, MarchOutcome, ReturnAllReport)

struct FightDataReply : Reply {
    BossFightData fight;
    Value bossFields;  ///< Whichever fields of the boss's record have come.
};
void fromValue(const Value& value, FightDataReply& reply);

/// With `Stat` 1 the fight is over, and nothing else has come.
struct StrikeReply : Reply {
    std::optional<std::int64_t> CurrentHP;
    int Stage = 0;
    std::optional<std::string> LastAttackTime;
    std::optional<std::string> LastSkillAttackTime;
    std::optional<std::int64_t> TotalDamage;
    std::optional<int> Rank;
    std::optional<std::int64_t> GameGold;
    std::optional<Awards> FinalAwardList;
    std::int64_t Damage = 0;
    int Effect = 0;
};
RECORD(StrikeReply, CurrentHP, Stage, LastAttackTime, LastSkillAttackTime, TotalDamage, Rank, GameGold, FinalAwardList,
       Damage, Effect)

struct ChallengeReply : Reply, BossChallengeOutcome {
    int IsWin = 0;
    ::FightInitData FightInitData;
};
RECORD_EXTENDS(ChallengeReply, BossChallengeOutcome, IsWin, FightInitData)

struct PastBoss {
    int Pic = 1;
    std::string Name;
    std::string EndTime;
    std::string HighestDamageRoleName;
    std::string FinalAttackRoleName;
    std::string HighestDamageAllnName;
};
RECORD(PastBoss, Pic, Name, EndTime, HighestDamageRoleName, FinalAttackRoleName, HighestDamageAllnName)

struct HistoryReply : Reply {
    std::vector<PastBoss> BossHistory;
};
RECORD(HistoryReply, BossHistory)

void sendArmy(const std::string& bossId, const Formation& embattle, Callback<MarchReply> callback);
/// `onFailure` runs after a refusal, and when the server drops the request.
void askArrival(const WireId& fightId, Callback<ArrivalReply> callback, std::function<void()> onFailure);
void askFightData(const std::string& bossId, Callback<FightDataReply> callback);
/// `onFailure` runs after a refusal other than the end of the fight, or without an answer.
void strike(const std::string& bossId, AttackType type, Callback<StrikeReply> callback,
            std::function<void()> onFailure = {});
void challenge(const std::string& bossId, const std::string& roleGuid, Callback<ChallengeReply> callback);
/// Fails in silence.
void askRanks(const std::string& bossId);
void recall(const WireId& fightId, Callback<MarchReply> callback);
void askHistory(Callback<HistoryReply> callback);
void askChallengeReport(std::int64_t reportId, Callback<ChallengeReport> callback);

}  // namespace actions::worldBoss
