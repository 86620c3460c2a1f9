#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

/// The player's place in the alliance.
struct AllianceMembership {
    std::string AllianceId;  ///< Empty while the player is in none.
    int AuthLv = 0;          ///< 1 leader, 2 deputy, 3 elder, 4 elite, 5 member.
    std::int64_t TotalDonate = 0;
    std::int64_t Bill = 0;
    std::vector<int> MysteryReward;
    std::vector<int> DamageRecord;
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
    int ReOffTime = 0;  ///< How often the headquarters has been moved.
    std::string LastReTime;
};
RECORD(Alliance, Name, ShortName, FlagId, Stage, Level, Exp, Bill, ReOffTime, LastReTime)

namespace runtime::data {
extern AllianceMembership TbAllianceMember;
extern Alliance TbAlliance;
}  // namespace runtime::data

namespace allianceMod {

/// The id of the player's alliance; nothing while the player is in none.
std::optional<std::string> getAllianceInfo();

void addAllianceMemberAtt(std::int64_t AllianceMembership::*field, std::int64_t amount);
void addAllianceAtt(std::int64_t Alliance::*field, std::int64_t amount);

}  // namespace allianceMod
