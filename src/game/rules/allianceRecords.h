#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

/// Values of `AuthLv`.
namespace allianceRank {
inline constexpr int leader = 1;
inline constexpr int deputy = 2;
inline constexpr int elder = 3;
inline constexpr int elite = 4;
inline constexpr int member = 5;
}  // namespace allianceRank

/// The player's own membership. All but the id and the contribution outlast leaving.
struct AllianceMembership {
    std::string AllianceId;  ///< Empty outside an alliance.
    int AuthLv = 0;
    std::int64_t TotalDonate = 0;
    std::int64_t Bill = 0;
    std::vector<int> MysteryReward;  ///< The chapters whose chest has been claimed.
    std::vector<int> DamageRecord;   ///< A chapter for each attack that still counts against the limit, oldest first.
    std::string MysteryRefreshTime;
    std::string JoinTime;
    int TodayRefreshMarket = 0;
};
RECORD(AllianceMembership, AllianceId, AuthLv, TotalDonate, Bill, MysteryReward, DamageRecord, MysteryRefreshTime,
       JoinTime, TodayRefreshMarket)

struct Alliance {
    std::string Name;
    std::string ShortName;
    int FlagId = 0;
    int Stage = 0;
    int Level = 0;
    std::int64_t Exp = 0;
    std::int64_t Bill = 0;
    int ReOffTime = 0;  ///< How often the headquarters has moved.
    std::string LastReTime;
};
RECORD(Alliance, Name, ShortName, FlagId, Stage, Level, Exp, Bill, ReOffTime, LastReTime)

struct AllianceApplication {
    std::string RoleGuid;
    std::string AllianceId;
    std::string ApplyTime;
};
RECORD(AllianceApplication, RoleGuid, AllianceId, ApplyTime)

/// Travels as the list alone.
struct AllianceApplications {
    std::vector<AllianceApplication> own;  ///< The player's, to other alliances.
    int ApplyNum = 0;                      ///< Other players', waiting for the own alliance's audit.
};
void fromValue(const Value& value, AllianceApplications& applications);

/// The jobs that allies can shorten.
enum class AllianceHelpType { construction = 1, research = 2, cure = 3 };

struct AllianceHelp {
    int CanHelpNum = 0;
};
RECORD(AllianceHelp, CanHelpNum)

struct AllianceBuilding {
    static constexpr int headquarters = 2;

    std::string Id;
    int X = 0;
    int Y = 0;
    int Type = 0;
};
RECORD(AllianceBuilding, Id, X, Y, Type)

namespace runtime::data {
extern AllianceMembership TbAllianceMember;
extern Alliance TbAlliance;
extern AllianceApplications TbAllianceApply;
extern AllianceHelp TbAllianceHelp;
extern Rows<AllianceBuilding> TbAllianceBuilding;
}  // namespace runtime::data

/// The player's membership, which every feature may test and the goods credit.
namespace allianceMod {

/// The own alliance's id, and so the membership test.
std::optional<std::string> getAllianceInfo();

/// Whether that is the own alliance. Outside one, the own id counts as the empty text.
bool judgeAllianceMember(const std::optional<std::string>& allianceId);

/// `addAllianceMemberAtt(&AllianceMembership::TotalDonate, 5)`; the sum stops at the ends of its type.
void addAllianceMemberAtt(std::int64_t AllianceMembership::*field, std::int64_t amount);
void addAllianceAtt(std::int64_t Alliance::*field, std::int64_t amount);

/// True until the player first joins an alliance.
bool checkIsNeverJoin();

}  // namespace allianceMod
