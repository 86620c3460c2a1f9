#pragma once

#include <cstdint>
#include <string>

#include "core/net/action.h"
#include "game/city/model/buildingActions.h"

/// The home city's actions on the game server.
namespace cityActions {

struct PositionRequest {
    int Position = 0;
};
RECORD(PositionRequest, Position)

struct ConstructRequest {
    int Position = 0;
    int BuildingType = 0;
};
RECORD(ConstructRequest, Position, BuildingType)

struct SpeedUpRequest {
    int Pos = 0;
    int ItemId = 0;
    std::int64_t Num = 0;
};
RECORD(SpeedUpRequest, Pos, ItemId, Num)

struct CheckUpgradeRequest {
    int Position = 0;
    int Level = 0;
};
RECORD(CheckUpgradeRequest, Position, Level)

struct HarvestRequest {
    std::string PosList;  ///< The positions, as JSON text.
};
RECORD(HarvestRequest, PosList)

/// 10101 to 10106 are also pushes of the world (`marchPushes`, `areaPushes`), which share only the id.
inline constexpr net::Action<ConstructRequest, UpgradeStartedReply> construct{10101, {.alsoPush = true}};
inline constexpr net::Action<PositionRequest, UpgradeStartedReply> upgrade{10102, {.alsoPush = true}};
inline constexpr net::Action<PositionRequest> demolish{10103, {.alsoPush = true}};
inline constexpr net::Action<PositionRequest, UpgradeEndedReply> finishWithIngots{10105, {.alsoPush = true}};
inline constexpr net::Action<CheckUpgradeRequest, UpgradeEndedReply> checkUpgrade{
    10106, {.loading = net::Loading::none, .alsoPush = true}};
inline constexpr net::Action<HarvestRequest, HarvestReply> harvest{10110};
inline constexpr net::Action<SpeedUpRequest, UpgradeEndedReply> speedUp{10120};
inline constexpr net::Action<net::NoParams, OnlineAwardReply> collectOnlineAward{10011};
inline constexpr net::Action<net::NoParams, SignInStateReply> fetchSignInState{10012};
inline constexpr net::Action<net::NoParams, SignInReply> signIn{10013};
/// The reply's common fields bring the resources up to date.
inline constexpr net::Action<> refreshAmounts{10052};

}  // namespace cityActions
