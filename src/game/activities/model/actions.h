#pragma once

#include "core/net/action.h"
#include "game/activities/model/activityRecords.h"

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

}  // namespace activitiesActions
