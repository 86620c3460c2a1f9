#pragma once

#include "core/net/action.h"
#include "core/net/push.h"
#include "game/activities/model/activityRecords.h"
#include "game/activities/model/rankLists.h"

/// The activities' actions on the game server. The queries whose reply a screen reads in its own form are raw.
namespace activitiesActions {

struct ActivityRequest {
    Value ActivityId;  ///< A number or a text, as the activity's row has it.
};
RECORD(ActivityRequest, ActivityId)

struct WelfareRequest {
    WelfareType Type{};
};
RECORD(WelfareRequest, Type)

struct AwardRequest {
    WelfareType Type{};
    int Index = 0;
};
RECORD(AwardRequest, Type, Index)

struct ProductRequest {
    int ItemId = 0;
};
RECORD(ProductRequest, ItemId)

struct RankListRequest {
    rankLists::RankType RankType{};
    int Start = 0;
    int End = 0;
};
RECORD(RankListRequest, RankType, Start, End)

using Query = net::Action<ActivityRequest, net::RawReply>;

inline constexpr net::Action<net::NoParams, net::RawReply> activities{11201};
inline constexpr Query personalActivity{11211};
inline constexpr Query allianceActivity{11212};
inline constexpr Query allRankAwards{11221};
inline constexpr Query personalRank{11222};
inline constexpr Query allianceContributionRank{11224};
inline constexpr Query allianceRank{11225};
inline constexpr net::Action<net::NoParams, net::RawReply> historyRank{11231};
/// `Type` 0 asks for the whole list; another marks that activity as seen.
inline constexpr net::Action<WelfareRequest, WelfareReply> welfare{11251};
inline constexpr net::Action<AwardRequest, activityMod::AwardReply> claimAward{11252};
inline constexpr net::Action<net::NoParams, activityMod::ProductsReply> products{11253};
inline constexpr net::Action<ProductRequest, activityMod::PurchaseReply> buyProduct{11254};
inline constexpr net::Action<WelfareRequest, net::RawReply> record{11255};

inline constexpr net::Action<RankListRequest, rankLists::RankListReply> rankList{10060};

/// A goal of the player's own competition reached; the achievements count them.
inline constexpr net::Push<> competeGoalReached{10802};
/// The band the player reached in a competition's ranking: `Rank` 100, 10 or 1.
inline constexpr net::Push<> competeRankReached{10803};

}  // namespace activitiesActions
