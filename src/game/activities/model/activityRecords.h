#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/net/reply.h"
#include "game/rules/firstOf.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/tableTypes.h"

enum class WelfareType {
    firstRecharge = 1,
    limitedShop = 2,
    dailyRecharge = 3,
    totalRecharge = 4,
    roleLevel = 5,
    trials = 6,
    fightPower = 7,
    mainHall = 8,
    exchange = 9,
};

enum class ClaimState { notReached = 0, claimable = 1, claimed = 2 };

/// A tier of a welfare activity, or a row of an exchange.
struct WelfareTier {
    std::int64_t target = 0;
    std::int64_t showFrom = 0;  ///< The tier is listed from this progress on.
    std::vector<AwardTriple> awards;
    ClaimState state = ClaimState::notReached;

    // Exchanges only.
    std::vector<AwardTriple> costs;
    int exchanged = 0;
    int exchangeLimit = 0;
};

struct WelfareRow {
    static constexpr int unopened = -1;

    WelfareType Type{};
    std::string Name;
    std::optional<std::string> Comment;
    std::string StartTime;
    std::string EndTime;
    int Attention = 0;       ///< How many things await the player, or `unopened`.
    std::int64_t Value = 0;  ///< The player's progress.
    int ImageId = 0;
    std::string Explain;

    /// Gathered from the parallel lists `ConfigData`, `AwardList`, `Record` and `ExchangeLimit`, whose forms depend on
    /// the type. The first recharge has one tier.
    std::vector<WelfareTier> tiers;
};
RECORD(WelfareRow, Type, Name, Comment, StartTime, EndTime, Attention, Value, ImageId, Explain)
void fromValue(const Value& value, WelfareRow& row);

/// What a row adds to the welfare attention counter: its `Attention`, an unopened row counting as one.
inline int attentionCount(const WelfareRow& row) {
    return row.Attention == WelfareRow::unopened ? 1 : row.Attention;
}

/// Describes a `BUSINESS_ITEM` that an activity's awards name.
struct BusinessRow {
    int ItemId = 0;
    std::string ItemName;
    std::string Comment;
    int ImgId = 0;
    int ItemLv = 0;
};
RECORD(BusinessRow, ItemId, ItemName, Comment, ImgId, ItemLv)

/// An offer of the time-limited shop.
struct ProductRow : BusinessRow {
    std::int64_t Price = 0;  ///< The list price.
    std::int64_t Sale = 0;   ///< The price paid.
    int Limit = 0;           ///< Purchases allowed in a day, and those made today.
    int Value = 0;
    std::optional<int> Flag;  ///< 0 new, 1 hot.
};
RECORD_EXTENDS(ProductRow, BusinessRow, Price, Sale, Limit, Value, Flag)

/// The list draws one row of each kind, and the dialogs describe the business items that their tiers name: no
/// business items are read other than those that the rows name.
struct WelfareReply : Reply {
    std::vector<Row<WelfareRow>> WelfareData;
    std::vector<BusinessRow> Business;
    int ActivityCall = 0;
};
RECORD(WelfareReply, WelfareData, Business, ActivityCall)
void fromValue(const Value& value, WelfareReply& reply);

namespace activityMod {

struct AwardReply : Reply {
    ::Awards Awards;
};
RECORD(AwardReply, Awards)

struct ProductsReply : Reply {
    std::vector<Row<ProductRow>> ProductList;
};
RECORD(ProductsReply, ProductList)

struct PurchaseReply : Reply {
    std::optional<std::int64_t> NowGameGold;
};
RECORD(PurchaseReply, NowGameGold)

}  // namespace activityMod
