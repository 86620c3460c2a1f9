#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/net/reply.h"

/// A row of the list of alliances.
struct AllianceListing {
    std::string AllianceId;
    std::string Name;
    std::string ShortName;
    int FlagId = 0;
    int MemberCount = 0;
    int MemberCountLimit = 0;
    std::int64_t FightPower = 0;
    int Rank = 0;
};
RECORD(AllianceListing, AllianceId, Name, ShortName, FlagId, MemberCount, MemberCountLimit, FightPower, Rank)

struct AllianceListReply : Reply {
    std::vector<AllianceListing> AllianceData;
};
RECORD(AllianceListReply, AllianceData)

/// What anyone may know of an alliance.
struct AllianceCardReply : Reply, AllianceListing {
    std::string OutNotice;
    std::string LeaderName;
};
RECORD_EXTENDS(AllianceCardReply, AllianceListing, OutNotice, LeaderName)

struct AllianceSummaryReply : Reply {
    int Level = 0;
    std::string Name;
    std::string ShortName;
    int X = 0;  ///< The headquarters.
    int Y = 0;
    std::string InNotice;
    std::string OutNotice;
    int HasBuildOffice = 0;
    int NeedAdmitApply = 0;
    int RenameTimes = 0;
    int MemberCount = 0;
    int MemberLimit = 0;
    /// Each is stored only when it comes.
    std::optional<int> CanHelpNum;
    std::optional<int> WarMsgNum;
    std::optional<int> ApplyNum;
};
RECORD(AllianceSummaryReply, Level, Name, ShortName, X, Y, InNotice, OutNotice, HasBuildOffice, NeedAdmitApply,
       RenameTimes, MemberCount, MemberLimit, CanHelpNum, WarMsgNum, ApplyNum)

struct AlliancePaidReply : Reply {
    std::optional<std::int64_t> GameGold;  ///< The ingots left.
};
RECORD(AlliancePaidReply, GameGold)

/// Of founding and renaming. `Stat` 1: the name is taken; 2: the short name; 3: both.
struct AllianceNamingReply : AlliancePaidReply {
    std::string AllianceId;
};
RECORD_EXTENDS(AllianceNamingReply, AlliancePaidReply, AllianceId)

/// The portraits of the members helped, sent as one number or as a list.
struct HelpedMasters {
    std::vector<int> ids;
};
void fromValue(const Value& value, HelpedMasters& masters);

struct AllianceHelpReply : Reply {
    HelpedMasters MasterId;
    std::int64_t DonateAdd = 0;
    std::optional<int> AllianceLv;
    std::int64_t AllianceExpAdd = 0;
};
RECORD(AllianceHelpReply, MasterId, DonateAdd, AllianceLv, AllianceExpAdd)
