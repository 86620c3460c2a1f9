/*
 * Ties each request's parameters to the reply type and the number it is sent under, so that
 * petRequests.cpp can send a plain struct and get a typed reply back. The RECORD line after a
 * struct names its fields a second time and has to be kept in step with the struct.
 */
#pragma once

#include "core/net/action.h"
#include "game/pets/model/petRequests.h"

/// The pets' actions on the game server.
namespace petActions {

struct CallRequest {
    petMod::CallType Type{};
    int Times = 1;
};
RECORD(CallRequest, Type, Times)

struct BeastRequest {
    WireId BeastId;
};
RECORD(BeastRequest, BeastId)

struct LevelUpRequest {
    WireId BeastId;
    enums::goodsType ItemType{};
    int ItemId = 0;
    std::int64_t ItemNum = 0;  ///< Of the pills used.
};
RECORD(LevelUpRequest, BeastId, ItemType, ItemId, ItemNum)

struct ClassUpRequest {
    WireId BeastId;
    // A string rather than a list, because petClassUp encodes the ids to JSON before it fills the
    // field.
    std::string BeastList;  ///< The swallowed pets' ids as JSON text.
};
RECORD(ClassUpRequest, BeastId, BeastList)

struct PelletRequest {
    petMod::PelletWork Type{};
    int ItemId = 0;
    petMod::PelletTimes TimesType{};
};
RECORD(PelletRequest, Type, ItemId, TimesType)

struct PieceRequest {
    int ItemId = 0;
    // petPieceCompose sets only the item's id, so this default is the type that goes out with it.
    enums::goodsType ItemType = enums::goodsType::PET_PIECES;
};
RECORD(PieceRequest, ItemId, ItemType)

struct SeatRequest {
    std::string SeatDict;  ///< Seat to `BeastId`, or "0", as JSON text.
};
RECORD(SeatRequest, SeatDict)

inline constexpr net::Action<CallRequest, petMod::CallReply> call{12701};
inline constexpr net::Action<LevelUpRequest, petMod::GrowthReply> levelUp{12703};
inline constexpr net::Action<BeastRequest, petMod::GrowthReply> rankUp{12704};
inline constexpr net::Action<ClassUpRequest, petMod::GrowthReply> classUp{12705};
inline constexpr net::Action<PelletRequest, petMod::AwardReply> pellets{12706};
inline constexpr net::Action<PieceRequest, petMod::PetReply> composePiece{12707};
inline constexpr net::Action<SeatRequest> saveSeats{12708};
inline constexpr net::Action<net::NoParams, petMod::RankReply> ranks{12709};
inline constexpr net::Action<BeastRequest, petMod::PetReply> rankedPet{12710};

}  // namespace petActions
