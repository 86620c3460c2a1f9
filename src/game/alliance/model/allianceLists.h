#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/jsonText.h"
#include "base/wireId.h"
#include "core/net/reply.h"

/// The lists that officers and members read: applications, members, help requests and wars.

/// An application waiting for the audit (11024).
struct AllianceApplicant {
    WireId ApplyId;  ///< Goes back as it came when answering.
    std::string RoleName;
    int MasterId = 1;
    int VipLv = 0;
    int VipIsActive = 0;
    std::int64_t FightPower = 0;
    int MainBuildingLv = 0;
};
RECORD(AllianceApplicant, ApplyId, RoleName, MasterId, VipLv, VipIsActive, FightPower, MainBuildingLv)

struct ApplicantsReply : Reply {
    std::vector<AllianceApplicant> ApplyData;
};
RECORD(ApplicantsReply, ApplyData)

/// A member of the own alliance (11041). Screens share the rows, so a rank set on one shows on all.
struct AllianceMember {
    std::string RoleGuid;
    std::string RoleName;
    int AuthLv = 0;
    /// A member without a presence is listed nowhere.
    std::optional<int> IsOnline;
    std::int64_t FightPower = 0;
    int MainBuildingLv = 0;
    int MasterId = 1;
    int VipLv = 0;
    int VipIsActive = 0;
    std::string LastLoginTime;
    int RoleLevel = 1;
    std::int64_t DailyDonate = 0;
    std::int64_t WeeklyDonate = 0;
    std::int64_t Donate = 0;
};
RECORD(AllianceMember, RoleGuid, RoleName, AuthLv, IsOnline, FightPower, MainBuildingLv, MasterId, VipLv, VipIsActive,
       LastLoginTime, RoleLevel, DailyDonate, WeeklyDonate, Donate)

struct MembersReply : Reply {
    Rows<AllianceMember> AllianceRoleData;
};
RECORD(MembersReply, AllianceRoleData)

/// What a call for help names: the building and the level it is built to, or the research.
struct HelpDetails {
    int BuildingType = 1;
    int Level = 0;
    int TechId = 1;
};
RECORD(HelpDetails, BuildingType, Level, TechId)

/// A member's call for help with a running job (11101).
struct AllianceHelpRequest {
    WireId HelpId;  ///< Goes back as it came when helping.
    std::string RoleGuid;
    std::string NickName;
    int MasterId = 1;
    int Type = 0;
    /// Sent as JSON text.
    JsonText<HelpDetails> Extra;
    int Count = 0;
    int Limit = 0;
};
RECORD(AllianceHelpRequest, HelpId, RoleGuid, NickName, MasterId, Type, Extra, Count, Limit)

struct HelpRequestsReply : Reply {
    std::vector<AllianceHelpRequest> AllianceHelpData;
};
RECORD(HelpRequestsReply, AllianceHelpData)

struct WarSide {
    /// The short name of the side's alliance.
    std::optional<std::string> ASN;
    std::string Name;
    std::string ST;
    std::string ET;
};
RECORD(WarSide, ASN, Name, ST, ET)

/// A march under way between a member and someone else (11111).
struct AllianceWar {
    int Type = 0;
    WarSide AtkRole;
    WarSide DefRole;
};
RECORD(AllianceWar, Type, AtkRole, DefRole)

struct WarsReply : Reply {
    std::vector<AllianceWar> WarData;
};
RECORD(WarsReply, WarData)

/// A fight that is over (11112).
struct AllianceWarRecord {
    std::string SelfName;
    std::string EnemyName;
    int IsWin = 0;
    /// A date text, or seconds.
    Value Time;
    int Type = 0;
};
RECORD(AllianceWarRecord, SelfName, EnemyName, IsWin, Time, Type)

struct WarHistoryReply : Reply {
    std::optional<std::vector<AllianceWarRecord>> WarHistoryData;
};
RECORD(WarHistoryReply, WarHistoryData)

/// What the kinds of fight are called in the history.
namespace allianceWar {

enum class Kind { none, defence, attack, conquest };

constexpr Kind kindOf(int type) {
    switch (type) {
        case 1:
        case 3:
        case 5:
            return Kind::defence;
        case 2:
        case 6:
            return Kind::attack;
        case 4:
            return Kind::conquest;
        default:
            return Kind::none;
    }
}

}  // namespace allianceWar
