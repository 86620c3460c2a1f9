#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/wireId.h"
#include "core/enums/march.h"
#include "game/rules/tableTypes.h"

struct BossRankAward {
    std::vector<int> RankRange;  ///< The first rank and the last.
    std::vector<AwardTriple> AwardList;
};
RECORD(BossRankAward, RankRange, AwardList)

struct WorldBoss {
    WireId Id;  ///< Goes back to the server in the form it came in.
    std::string BossName;
    int PicId = 1;
    int X = 0;
    int Y = 0;
    int VillaId = 0;  ///< The fixed world building on which it stands.
    std::int64_t MaxHP = 0;
    std::int64_t CurrentHP = 0;
    int Stage = 0;                  ///< Above 0 it is enraged.
    int Show = 0;                   ///< 1: on the map once `StartTime` has passed.
    std::string CanAttackBossTime;  ///< After a lost defence, no army may be sent before this.
    std::vector<AwardTriple> FinalAttackAwardList;
    std::vector<BossRankAward> RoleAwardList;
    std::vector<BossRankAward> AllianceAwardList;
    std::string StartTime;  ///< Both are its activity's.
    std::string EndTime;
};
RECORD(WorldBoss, Id, BossName, PicId, X, Y, VillaId, MaxHP, CurrentHP, Stage, Show, CanAttackBossTime,
       FinalAttackAwardList, RoleAwardList, AllianceAwardList, StartTime, EndTime)

struct BossActivity {
    std::string StartTime;
    std::string EndTime;
    Rows<WorldBoss> Boss;
    std::optional<std::string> DelBoss;  ///< Only in pushes: the boss that has just been killed.
};
RECORD(BossActivity, StartTime, EndTime, Boss, DelBoss)

/// By activity id.
using BossActivities = std::map<std::string, Row<BossActivity>>;

/// A place in a damage ranking. An alliance's has no role, portrait or status.
struct BossRank {
    int Rank = 0;
    std::string Name;
    std::int64_t Power = 0;
    std::int64_t Damage = 0;
    std::string RoleGuid;
    int MasterId = 0;
    int Status = 0;
};
RECORD(BossRank, Rank, Name, Power, Damage, RoleGuid, MasterId, Status)

/// The rankings that any reply or push about a boss may carry.
struct BossRankings {
    std::optional<std::vector<BossRank>> RoleRankList;
    std::optional<std::vector<BossRank>> AllianceRankList;
};
RECORD(BossRankings, RoleRankList, AllianceRankList)

/// The player's fight with the boss whose panel is open.
struct BossFightData {
    std::string BossId;
    std::vector<BossRank> RoleRankList;
    std::vector<BossRank> AllianceRankList;
    std::string LastAttackTime;
    std::string LastSkillAttackTime;
    std::int64_t Damage = 0;
    int Rank = 0;
    std::string LastChallengeRoleTime;
};
RECORD(BossFightData, RoleRankList, AllianceRankList, LastAttackTime, LastSkillAttackTime, Damage, Rank,
       LastChallengeRoleTime)

namespace runtime::data {
extern BossActivities TbBossActivity;
}

namespace events {

struct BossFightStatus {
    std::string bossId;
    enums::fightStatus status{};
};

struct BossRoleRanks {
    std::vector<BossRank> rankList;
};

struct BossAllianceRanks {
    std::vector<BossRank> rankList;
};

struct BossLife {
    std::string bossId;
    std::int64_t currentHp = 0;
    int currentStage = 0;
};

struct BossAppearance {
    Row<WorldBoss> boss;
};

struct BossKilled {
    std::string bossId;
};

}  // namespace events
