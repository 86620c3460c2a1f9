/*
 * Keeps the client's copy of the welfare list and the shop's products, with two counters, and
 * sends the requests that change them. The login data gives the counters their first values, and a
 * full welfare list later replaces them with exact ones. Claiming or opening an activity then
 * lowers its row and the attention counter and dispatches an event. Replies are stored here before
 * the caller's callback runs, so the callback can read the new state through the getters.
 */
#include "game/activities/model/activityMod.h"

#include <algorithm>

#include "core/runtime/runtime.h"
#include "game/activities/model/events.h"
#include "game/common/model/loginData.h"
#include "game/common/model/show.h"
#include "game/rules/rounding.h"
#include "game/rules/runtimeLookups.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/rechargeView.h"
#include "game/shop/model/roleRtUtils.h"

namespace activityMod {
namespace {

constexpr WelfareType wholeList{};  // asks for every activity

WelfareReply welfare;
// Empty means that no list has come since the start or the last logout, which differs from a list
// without products.
std::optional<Rows<ProductRow>> products;
const loginMod::ClearsAtLogout clearsProducts{[] { products.reset(); }};
int activityAttentionNum = 0;
int ActivityNum = 0;

// With `lower`, `n` is taken off and the result stops at 0: a counter of 1 lowered by 3 gives 0.
// Otherwise `n` becomes the new value. The 64-bit difference cannot overflow.
void setCounter(int& counter, int n, bool lower) {
    counter = lower ? logicMod::toInt(std::max<std::int64_t>(std::int64_t{counter} - n, 0)) : n;
}

void takeWelfare(const WelfareReply& reply) {
    welfare = reply;
    ActivityNum = reply.ActivityCall;
    // Recounts from the rows, which replaces whatever the single steps since the last list made of
    // the counter.
    std::int64_t attention = 0;
    for (const auto& row : reply.WelfareData) attention += attentionCount(*row);
    activityAttentionNum = logicMod::toInt(attention);
}

void announce(WelfareType type) {
    eventManager::dispatchEvent(events::activityUpdateRedBall, {.typeId = static_cast<int>(type)});
}

/// Every claim takes one from the counter. A row that wanted no attention keeps 0: below it, it would be taken for
/// one never opened and wear its red point again.
void markClaimed(WelfareType type) {
    // A row at 2 goes to 1, and one at 0 is left alone. The list may also have no row of this
    // type; the counter and the event do not depend on it.
    if (const auto row = getActivityDataFromType(type); row && row->Attention > 0) --row->Attention;
    setActivityAttentionNum(1, true);
    announce(type);
}

}  // namespace

int getActivityAttentionNum() {
    return activityAttentionNum;
}

void setActivityAttentionNum(int n, bool lower) {
    setCounter(activityAttentionNum, n, lower);
}

int getActivityNum() {
    return ActivityNum;
}

void setActivityNum(int n, bool lower) {
    setCounter(ActivityNum, n, lower);
}

void getAllActivityData(Callback<WelfareReply> callback) {
    // An empty callback is allowed; the model is still updated.
    activitiesActions::welfare.send({.Type = wholeList}, [=](const WelfareReply& reply) {
        takeWelfare(reply);
        if (callback) callback(reply);
    });
}

const Rows<WelfareRow>& getWelfareData() {
    return welfare.WelfareData;
}

const std::vector<BusinessRow>& getBussiness() {
    return welfare.Business;
}

Row<WelfareRow> getActivityDataFromType(WelfareType type) {
    return findRow(welfare.WelfareData, &WelfareRow::Type, type);
}

Rows<WelfareRow> getSortWelfare(const Rows<WelfareRow>& rows) {
    using enum WelfareType;
    Rows<WelfareRow> sorted;
    // The order of this list is the order of the result: rows for trials and exchange come out as
    // exchange, trials. Types without a row are skipped, and a row whose type is not listed here
    // is left out, so a new activity needs an entry.
    for (const auto type : {firstRecharge, exchange, dailyRecharge, totalRecharge, limitedShop, roleLevel, trials,
                            fightPower, mainHall}) {
        if (auto row = findRow(rows, &WelfareRow::Type, type)) sorted.push_back(std::move(row));
    }
    return sorted;
}

void unReadToRead(WelfareType type) {
    activitiesActions::welfare.send({.Type = type}, [=](const WelfareReply&) {
        // Sets the row to 0 and does not count it down, because an activity not yet opened stands
        // below 0. The reply itself is not used.
        if (const auto row = getActivityDataFromType(type)) row->Attention = 0;
        setActivityAttentionNum(1, true);
        announce(type);
    });
}

void getAward(WelfareType type, int index, Callback<AwardReply> callback) {
    activitiesActions::claimAward.send({.Type = type, .Index = index}, [=](const AwardReply& reply) {
        // The claim is marked and the goods are credited first, so the callback already sees the
        // new counts.
        markClaimed(type);
        goodsMod::awardAllGoods(reply.Awards);
        if (callback) callback(reply);
    });
}

void initProduct(Callback<ProductsReply> callback) {
    activitiesActions::products.send({}, [=](const ProductsReply& reply) {
        products = reply.ProductList;
        if (callback) callback(reply);
    });
}

const std::optional<Rows<ProductRow>>& getProduct() {
    return products;
}

void buyProduct(int itemId, Callback<PurchaseReply> callback) {
    activitiesActions::buyProduct.send({.ItemId = itemId}, [=](const PurchaseReply& reply) {
        // The balance is taken from the reply, not worked out from the price, so it follows the
        // server.
        rtUtils::role::updateRoleGameGold(reply.NowGameGold);
        if (callback) callback(reply);
    });
}

Price salePrice(const ProductRow& product) {
    return Price::ingots(product.Sale);
}

// The ingots are kept with the role, not in the bag, so `id` has no meaning for them. Goods
// without an entry count as 0, and so does a negative count.
std::int64_t getItemCount(enums::goodsType type, int id) {
    if (type == enums::goodsType::GAME_GOLD) return runtime::data::Role.GameGold;
    const auto entry = logicMod::getItemInfo(type, id);
    return entry ? std::max<std::int64_t>(entry->Count, 0) : 0;
}

bool holdsCost(const AwardTriple& cost) {
    return getItemCount(cost.Type, cost.Id) >= cost.Count;
}

// `used` must be below the limit: with a limit of 3, a third exchange passes at 2 used and a
// fourth fails at 3. An empty list of costs counts as held.
bool canExchange(const std::vector<AwardTriple>& costs, int limit, int used) {
    return used < limit && std::ranges::all_of(costs, holdsCost);
}

}  // namespace activityMod

namespace {

void readActivities(const Value& data) {
    using loginMod::copyIfPresent;
    // The login data tells just whether something waits, so the counter is 1 or 0 until
    // `getAllActivityData` brings the real number.
    activityMod::setActivityAttentionNum(loginMod::isPresent(data["WelfareFlag"]) ? 1 : 0);
    activityMod::setActivityNum(data["ActivityNum"].asInt());
    copyIfPresent(runtime::ui.recentCompeteTime, data["RecentCompeteTime"]);
    copyIfPresent(runtime::ui.LongMenStartTime, data["LongMenStartTime"]);
    copyIfPresent(runtime::ui.IsTargetActivity, data["IsTargetActivity"]);
}

}  // namespace

const loginMod::ReadsLoginData readsActivities{loginMod::LoginStep::records, readActivities};

namespace {

// The first recharge's award waits among the activities.
const hookWiring::Answer answer{[] {
    rechargeView::firstRecharge = [] {
        // A count above 0 is kept, since setting it to 1 would lose the others: 3 stays 3.
        if (activityMod::getActivityAttentionNum() > 0) return;
        activityMod::setActivityAttentionNum(1);
        show::activityBadge();
    };
}};

}  // namespace
