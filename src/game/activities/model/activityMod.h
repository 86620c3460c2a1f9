#pragma once

#include "core/net/netProtocol.h"
#include "game/activities/model/activityRecords.h"
#include "game/shop/model/goodsRecords.h"

/// The welfare activities and competitions that the server runs. Callbacks run on success only, after the model has
/// taken the reply.
namespace activityMod {

using netProtocol::Callback;

/// The welfare items that want the player's attention: the HUD's chest has a red point while there are any.
int getActivityAttentionNum();
void setActivityAttentionNum(int n, bool lower = false);
/// The competitions announced to the player.
int getActivityNum();
void setActivityNum(int n, bool lower = false);

void getAllActivityData(Callback<WelfareReply> callback);
const Rows<WelfareRow>& getWelfareData();
const std::vector<BusinessRow>& getBussiness();
Row<WelfareRow> getActivityDataFromType(WelfareType type);
/// The first row of each known type, in the order of display.
Rows<WelfareRow> getSortWelfare(const Rows<WelfareRow>& rows);

/// For a screen that opens an `unopened` activity.
void unReadToRead(WelfareType type);

struct AwardReply : Reply {
    ::Awards Awards;
};
RECORD(AwardReply, Awards)

/// `index` is the tier or exchange row from 1, and 0 for the first recharge.
void getAward(WelfareType type, int index, Callback<AwardReply> callback);

struct ProductsReply : Reply {
    Rows<ProductRow> ProductList;
};
RECORD(ProductsReply, ProductList)

struct PurchaseReply : Reply {
    std::optional<std::int64_t> NowGameGold;
};
RECORD(PurchaseReply, NowGameGold)

void initProduct(Callback<ProductsReply> callback);
/// Nothing before the first list has come.
const std::optional<Rows<ProductRow>>& getProduct();
void buyProduct(int itemId, Callback<PurchaseReply> callback);

/// What the bag holds of those goods, or the ingots.
std::int64_t getItemCount(enums::goodsType type, int id);
bool canExchange(const std::vector<AwardTriple>& costs, int limit, int used);

/// A request that changes nothing here. The screen that shows the reply names its form: `getActivityData<List>(...)`.
template <int actionId, class R>
void askAbout(const Value& activityId, Callback<R> callback) {
    netProtocol::request<R>(actionId, {{"ActivityId", activityId}}, std::move(callback));
}

template <class R>
void getRecord(WelfareType type, Callback<R> callback) {
    netProtocol::request<R>(11255, {{"Type", type}}, std::move(callback));
}
template <class R>
void getActivityData(Callback<R> callback) {
    netProtocol::request<R>(11201, {}, std::move(callback));
}
template <class R>
void getHistoryRank(Callback<R> callback) {
    netProtocol::request<R>(11231, {}, std::move(callback));
}

template <class R>
inline constexpr auto getPersonalActivityData = askAbout<11211, R>;
template <class R>
inline constexpr auto getAllianceActivityData = askAbout<11212, R>;
template <class R>
inline constexpr auto checkAllRankAward = askAbout<11221, R>;
template <class R>
inline constexpr auto checkPersonalRank = askAbout<11222, R>;
template <class R>
inline constexpr auto checkAllianceCtrbRank = askAbout<11224, R>;
template <class R>
inline constexpr auto checkAllianceRank = askAbout<11225, R>;

}  // namespace activityMod
