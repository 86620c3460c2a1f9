#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include "core/net/push.h"

#include "game/role/model/activateSkillMod.h"
#include "game/role/model/buffRecords.h"
#include "game/rules/allianceRecords.h"

/// What the alliance tells its member unasked. The HUD registers the pushes and forwards them here.
namespace allianceMod {

/// The ids of `TcAllianceText`.
enum class News {
    founded = 1,
    joined = 2,
    promoted = 3,
    demoted = 4,
    madeLeader = 5,
    expelled = 6,
    leaderDeposed = 7,
    flagChanged = 8,
    quit = 9,
    dismissed = 10,
    electionWon = 14,
};

struct NewsDetails {
    std::string ShortName;
    std::string Name;
    std::string NickName;  ///< The member who acted.
    std::string AuthName;
    std::string AllianceId;
    int FlagId = 0;
    int AuthLv = 0;
    int AllianceStage = 0;
    int ReOffTime = 0;
    std::string LastReTime;
    int IsSignInAlliance = 0;
    SkillUpdate NewSkill;
    Rows<::AllianceBuilding> AllianceBuilding;
    int IsLeader = 0;
};
RECORD(NewsDetails, ShortName, Name, NickName, AuthName, AllianceId, FlagId, AuthLv, AllianceStage, ReOffTime,
       LastReTime, IsSignInAlliance, NewSkill, AllianceBuilding, IsLeader)

/// Push 10301.
struct MembershipPush {
    News TextId = News::founded;
    NewsDetails Parameter;
    BuffMap BuffCache;
};
RECORD(MembershipPush, TextId, Parameter, BuffCache)

void changeAuthState(const MembershipPush& push);
inline constexpr net::Push<MembershipPush> membership{10301};

struct HelpedJob {
    int Position = 0;
    int BuildingType = 0;
    int TechId = 0;
};
RECORD(HelpedJob, Position, BuildingType, TechId)

/// Push 10303.
struct HelpPush {
    AllianceHelpType HelpType{};
    std::string HelperName;
    HelpedJob HelpItem;
};
RECORD(HelpPush, HelpType, HelperName, HelpItem)

/// Shortens the job, if it still runs, and says who helped.
void afterAskedHelpful(const HelpPush& push);
/// 10303 shares its id with the recruiting action.
inline constexpr net::Push<HelpPush> helpArrived{10303};
/// A letter of the alliance's battles; 10311 shares its id with an action too.
inline constexpr net::Push<> battleMail{10311};

/// The alliance reached a stage: the skills and buffs that it brings.
struct StagePush {
    SkillUpdate NewSkill;
    std::optional<int> AllianceStage;
    BuffMap BuffCache;
};
RECORD(StagePush, NewSkill, AllianceStage, BuffCache)
inline constexpr net::Push<StagePush> stageReached{10331};

struct HelpConfig {
    std::int64_t reduceSeconds = 0;  ///< What one help takes off a job.
    int helpLimit = 0;
};

HelpConfig getHelpConfigData();

}  // namespace allianceMod
