#pragma once

#include "game/activities/model/actions.h"
#include "game/activities/model/activityRecords.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/prices.h"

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

/// `index` is the tier or exchange row from 1, and 0 for the first recharge.
void getAward(WelfareType type, int index, Callback<AwardReply> callback);

void initProduct(Callback<ProductsReply> callback);
/// Nothing before the first list has come.
const std::optional<Rows<ProductRow>>& getProduct();
void buyProduct(int itemId, Callback<PurchaseReply> callback);
/// What a product of the time-limited shop costs: its sale price, in ingots.
Price salePrice(const ProductRow& product);

/// What the bag holds of those goods, or the ingots.
std::int64_t getItemCount(enums::goodsType type, int id);
/// Whether the bag (or the ingots) holds the count of a collection's cost.
bool holdsCost(const AwardTriple& cost);
bool canExchange(const std::vector<AwardTriple>& costs, int limit, int used);

/// A request that changes nothing here. The screen that shows the reply names its form: `getActivityData<List>(...)`.
/// Reads a raw reply in the form that the screen names; a refusal is shown instead.
template <class R>
netProtocol::Callback<Value> inForm(Callback<R> callback) {
    return [callback = std::move(callback)](const Value& value) {
        auto reply = readReply<R>(value);
        if (!reply.ok()) return netProtocol::showRefusal(reply);
        if (callback) callback(reply);
    };
}

template <const activitiesActions::Query& action, class R>
void askAbout(const Value& activityId, Callback<R> callback) {
    action.exchange({.ActivityId = activityId}, inForm<R>(std::move(callback)));
}

template <class R>
void getRecord(WelfareType type, Callback<R> callback) {
    activitiesActions::record.exchange({.Type = type}, inForm<R>(std::move(callback)));
}
template <class R>
void getActivityData(Callback<R> callback) {
    activitiesActions::activities.exchange({}, inForm<R>(std::move(callback)));
}
template <class R>
void getHistoryRank(Callback<R> callback) {
    activitiesActions::historyRank.exchange({}, inForm<R>(std::move(callback)));
}

template <class R>
inline constexpr auto getPersonalActivityData = askAbout<activitiesActions::personalActivity, R>;
template <class R>
inline constexpr auto getAllianceActivityData = askAbout<activitiesActions::allianceActivity, R>;
template <class R>
inline constexpr auto checkAllRankAward = askAbout<activitiesActions::allRankAwards, R>;
template <class R>
inline constexpr auto checkPersonalRank = askAbout<activitiesActions::personalRank, R>;
template <class R>
inline constexpr auto checkAllianceCtrbRank = askAbout<activitiesActions::allianceContributionRank, R>;
template <class R>
inline constexpr auto checkAllianceRank = askAbout<activitiesActions::allianceRank, R>;

}  // namespace activityMod
