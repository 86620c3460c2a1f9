#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/net/action.h"
#include "game/rules/goodsRecords.h"

/// The alliance's actions that its screens send through their models, besides the older `allianceAction` table.

struct AllianceIdRequest {
    std::string AllianceId;
};
RECORD(AllianceIdRequest, AllianceId)

/// The main hall's summary (11006). A missing field shows as nothing.
struct HallSummaryReply : Reply {
    std::optional<std::string> LeaderNickName;
    std::optional<int> MemberCount;
    std::optional<int> MemberLimit;
    std::optional<std::int64_t> FightPower;
};
RECORD(HallSummaryReply, LeaderNickName, MemberCount, MemberLimit, FightPower)

struct SelfRecommendReply : Reply {
    std::optional<std::int64_t> GameGold;
};
RECORD(SelfRecommendReply, GameGold)

/// The alliance's progress in one technology.
struct AllianceTechState {
    int TechId = 0;
    int TechLv = 0;
    std::int64_t TechExp = 0;
};
RECORD(AllianceTechState, TechId, TechLv, TechExp)

struct TechListReply : Reply {
    std::vector<AllianceTechState> AllianceTech;
    /// Today's donations by resource type, from 1.
    std::vector<int> RoleDonateTime;
};
RECORD(TechListReply, AllianceTech, RoleDonateTime)

struct DonateRequest {
    int TechId = 0;
    /// The resource type less one.
    int DonateType = 0;
    int IsGoldDonate = 0;
};
RECORD(DonateRequest, TechId, DonateType, IsGoldDonate)

struct DonateReply : Reply {
    /// Crystal, iron, wood, food and mithril.
    std::optional<std::vector<std::int64_t>> Resource;
    std::vector<int> RoleDonateTime;
    std::optional<int> TechLv;
    std::optional<std::int64_t> TechExp;
    std::optional<Awards> AwardList;
    std::optional<std::int64_t> GameGold;
};
RECORD(DonateReply, Resource, RoleDonateTime, TechLv, TechExp, AwardList, GameGold)

struct MysteryAttackRequest {
    std::string AllianceId;
    int ChapterId = 0;
    /// The JSON text of the line-up.
    std::string ArmyEmbattle;
};
RECORD(MysteryAttackRequest, AllianceId, ChapterId, ArmyEmbattle)

struct MysteryAttackReply : Reply {
    bool winner = false;
    Value FightInitData;
    Awards AwardsList;
    std::int64_t exp = 0;
    std::optional<std::vector<std::array<std::int64_t, 2>>> DiscipleData;
};
RECORD(MysteryAttackReply, winner, FightInitData, AwardsList, exp, DiscipleData)

struct MysteryRecordsRequest {
    std::string AllianceId;
    int Page = 1;
};
RECORD(MysteryRecordsRequest, AllianceId, Page)

struct MysteryRecord {
    std::string NickName;
    std::string LogTime;
    std::vector<std::int64_t> HurtNum;
    int ChapterId = 0;
};
RECORD(MysteryRecord, NickName, LogTime, HurtNum, ChapterId)

struct MysteryRecordsReply : Reply {
    std::vector<MysteryRecord> MysteryRecords;
};
RECORD(MysteryRecordsReply, MysteryRecords)

/// An entry of the black market's offer.
struct MarketGoods {
    int Idx = 0;
    enums::goodsType ItemType{};
    int ItemId = 0;
    /// 1 rare, 2 hot, 3 ordinary.
    int ItemClass = 3;
    int HasBuy = 0;
    std::int64_t NeedBill = 0;
};
RECORD(MarketGoods, Idx, ItemType, ItemId, ItemClass, HasBuy, NeedBill)

struct MarketReply : Reply {
    std::vector<MarketGoods> ItemList;
    std::string NextRefreshTime;
    std::optional<std::int64_t> GameGold;
};
RECORD(MarketReply, ItemList, NextRefreshTime, GameGold)

struct MarketBuyRequest {
    std::string AllianceId;
    int Idx = 0;
};
RECORD(MarketBuyRequest, AllianceId, Idx)

struct MarketBuyReply : Reply {
    std::int64_t RemainBill = 0;
};
RECORD(MarketBuyReply, RemainBill)

/// An item of the alliance's shop, storehouse or racks.
struct ShopItem {
    std::string RackId;
    enums::goodsType ItemType{};
    int ItemId = 0;
    std::optional<std::int64_t> Count;
};
RECORD(ShopItem, RackId, ItemType, ItemId, Count)

struct ShopReply : Reply {
    std::int64_t Bill = 0;
    std::int64_t Donate = 0;
    std::vector<ShopItem> ItemData;
};
RECORD(ShopReply, Bill, Donate, ItemData)

struct RackRequest {
    std::string AllianceId;
    std::string RackId;
};
RECORD(RackRequest, AllianceId, RackId)

struct ShopBuyReply : Reply {
    std::int64_t Bill = 0;
};
RECORD(ShopBuyReply, Bill)

struct StorehouseRequest {
    std::optional<std::string> AllianceId;
};
RECORD(StorehouseRequest, AllianceId)

struct StorehouseReply : Reply {
    int IsManager = 0;
    std::vector<ShopItem> ItemData;
    int ExtendRackCount = 0;
    int PutOnSaleNum = 0;
    std::int64_t Bill = 0;
};
RECORD(StorehouseReply, IsManager, ItemData, ExtendRackCount, PutOnSaleNum, Bill)

struct OnSaleReply : Reply {
    std::vector<ShopItem> ItemData;
};
RECORD(OnSaleReply, ItemData)

struct PutOnSaleRequest {
    std::optional<std::string> AllianceId;
    enums::goodsType ItemType{};
    int ItemId = 0;
};
RECORD(PutOnSaleRequest, AllianceId, ItemType, ItemId)

struct TakeOffRequest {
    std::optional<std::string> AllianceId;
    std::string RackId;
};
RECORD(TakeOffRequest, AllianceId, RackId)

namespace allianceActions {

inline constexpr net::Action<AllianceIdRequest, HallSummaryReply> hallSummary{11006};
inline constexpr net::Action<AllianceIdRequest, SelfRecommendReply> recommendSelf{11045};
inline constexpr net::Action<net::NoParams, TechListReply> techList{11611};
inline constexpr net::Action<DonateRequest, DonateReply> donate{11612};
inline constexpr net::Action<MysteryAttackRequest, MysteryAttackReply> mysteryAttack{11722};
inline constexpr net::Action<MysteryRecordsRequest, MysteryRecordsReply> mysteryRecords{11725};
inline constexpr net::Action<StorehouseRequest, StorehouseReply> storehouse{11801};
inline constexpr net::Action<StorehouseRequest, OnSaleReply> onSale{11802};
inline constexpr net::Action<PutOnSaleRequest> putOnSale{11803};
inline constexpr net::Action<TakeOffRequest> takeOffSale{11804};
inline constexpr net::Action<AllianceIdRequest, ShopReply> shop{11811};
inline constexpr net::Action<RackRequest, ShopBuyReply> shopBuy{11812};
inline constexpr net::Action<AllianceIdRequest, MarketReply> market{11821};
inline constexpr net::Action<MarketBuyRequest, MarketBuyReply> marketBuy{11822};
inline constexpr net::Action<AllianceIdRequest, MarketReply> marketRenew{11823};

}  // namespace allianceActions
