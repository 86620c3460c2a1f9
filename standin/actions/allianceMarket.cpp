// The black market: an offer renewed at 0, 6, 12 and 18 o'clock, bought with the member's silver notes.
#include "standin/actions.h"

using namespace standin;

namespace {

// Values of `ItemType` in the offers below. `grantItem` is given the same numbers on purchase.
constexpr int specialItem = 3;
constexpr int speedItem = 9;
constexpr Seconds renewalHours = 6 * 3600;

// Refuses the action by way of `require` when the member's `AllianceId` is empty. Each action
// calls it before touching the market, so a player without an alliance neither pays nor sets up an
// offer.
void requireMembership(Game& game) {
    require(!game.data.get("TbAllianceMember")["AllianceId"].asText().empty(), "你还没有加入联盟");
}

/// The next of the fixed hours, from the start of the day in local time.
Seconds nextRenewal(Game& game) {
    // The first ten characters of the local time text are the date, so this is today's midnight.
    const Seconds dayStart = dateSeconds(game.timeIn().substr(0, 10) + " 00:00:00");
    // Steps six hours at a time until strictly past the present. At 13:10 it passes 0, 6 and 12
    // and stops at 18:00; at exactly 12:00 it also gives 18:00, so a fresh offer never expires at
    // once.
    Seconds next = dayStart;
    while (next <= game.now()) next += renewalHours;
    return next;
}

Value freshOffer() {
    Value offer = Value::list();
    const std::array<std::array<int, 4>, 9> goods{{{specialItem, 2, 1, 800},
                                                   {speedItem, 3, 2, 300},
                                                   {specialItem, 6, 2, 400},
                                                   {speedItem, 1, 3, 60},
                                                   {speedItem, 2, 3, 120},
                                                   {specialItem, 5, 3, 150},
                                                   {specialItem, 4, 3, 20},
                                                   {specialItem, 10, 3, 200},
                                                   {specialItem, 3, 3, 100}}};
    for (std::size_t i = 0; i < goods.size(); ++i) {
        // Each row of the table reads type, id, class, price, in that order.
        const auto& [type, id, itemClass, price] = goods[i];
        // `Idx` counts from 1 and is what a purchase names, so reordering the table changes which
        // goods a number buys.
        offer.push({{"Idx", static_cast<int>(i) + 1},
                    {"ItemType", type},
                    {"ItemId", id},
                    {"ItemClass", itemClass},
                    {"HasBuy", 0},
                    {"NeedBill", price}});
    }
    return offer;
}

// Hands out the stored offer by reference, so a purchase can mark goods in place. It is replaced
// as a whole on first use or once its time has come, which also clears the `HasBuy` marks. The map
// test comes first so that the time is read only from an offer that exists.
Value& market(Game& game) {
    Value& state = game.hidden["AllianceMarket"];
    if (!state.isMap() || game.secondsUntil(state["NextRefreshTime"]) <= 0) {
        state = {{"ItemList", freshOffer()}, {"NextRefreshTime", dateText(nextRenewal(game))}};
    }
    return state;
}

}  // namespace

ACTION(11821) {
    requireMembership(game);
    merge(reply, market(game));
}

ACTION(11822) {
    requireMembership(game);
    Value& goods = requireRow(market(game)["ItemList"], pick(request, {"Idx"}), "道具不存在");
    // Goods of class 3 can be bought again and again; those of classes 1 and 2 once per offer.
    require(goods["ItemClass"].asInt() == 3 || goods["HasBuy"].asInt() == 0, "该道具已售罄");
    // A reference to the stored balance, so the debit below is also what `RemainBill` reports.
    Value& notes = game.data["TbAllianceMember"]["Bill"];
    require(notes.asInt() >= goods["NeedBill"].asInt(), "银票不足");
    add(notes, -goods["NeedBill"].asInt());
    if (goods["ItemClass"].asInt() != 3) goods["HasBuy"] = 1;
    grantItem(game, goods["ItemType"].asInt(), goods["ItemId"].asInt());
    reply["RemainBill"] = notes;
}

ACTION(11823) {
    requireMembership(game);
    Value& member = game.data["TbAllianceMember"];
    const auto& costs = env("AllianceRefreshMarketCost").items();
    const auto renewed = static_cast<std::size_t>(member["TodayRefreshMarket"].asInt());
    // `renewed` is the count before this renewal, so a count of 0 pays nothing. Beyond the end of
    // the list the last price holds: with costs 0, 10, 20, counts of 1, 2 and 3 pay 10, 20 and 20.
    if (renewed > 0 && !costs.empty()) chargeIngots(game, costs[std::min(renewed, costs.size() - 1)].asInt());
    add(member["TodayRefreshMarket"], 1);
    Value& state = game.hidden["AllianceMarket"];
    // Replaces the offer even though the old one has time left. The renewal time still comes from
    // the fixed hours, so paying does not shift the timetable.
    state = {{"ItemList", freshOffer()}, {"NextRefreshTime", dateText(nextRenewal(game))}};
    merge(reply, state);
    reply["GameGold"] = game.role("GameGold");
}
