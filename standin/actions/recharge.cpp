// What is bought with money: ingots and gift packs, and the list of their orders.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/enums/goods.h"
#include "standin/actions.h"
#include "standin/orders.h"

using namespace standin;

namespace {

using enum enums::goodsType;

constexpr Seconds day = 24 * 3600;
// A payment of 6 yuan gives 60 ingots before any bonus or doubling.
constexpr int ingotsPerYuan = 10;

// An award is a triple of type, id and count. Ingots have no kinds, so their id is 0 in the packs
// below.
Value goods(enums::goodsType type, int id, int count) {
    return Value::list({static_cast<int>(type), id, count});
}

/// The id also chooses the pack's looks.
Value giftPack(Game& game, int id, Seconds offerTime, const Value& fields) {
    // `EndTime` is fixed when the pack is made, counted from that moment, and `BuyNum` starts at 0
    // to be held against the `Limit` that `fields` brings.
    Value pack{{"Id", id},       {"SellId", 1},  {"NameImgId", id}, {"BgImgId", id},
               {"BtnImgId", id}, {"StarLv", id}, {"BuyNum", 0},     {"EndTime", game.timeIn(offerTime)}};
    merge(pack, fields);
    return pack;
}

Value firstPacks(Game& game) {
    const Value starter = Value::list(
        {goods(GAME_GOLD, 0, 300), goods(VALUE_ITEM, 4, 2), goods(VALUE_ITEM, 11, 2), goods(SPEED_ITEM, 4, 5)});
    const Value builder = Value::list({goods(GAME_GOLD, 0, 1200), goods(BOX_ITEM, 1, 2), goods(SPEED_ITEM, 4, 20),
                                       goods(VIP_ITEM, 3, 2), goods(SPECIAL_ITEM, 9, 5)});
    const Value warlord = Value::list({goods(GAME_GOLD, 0, 3000), goods(BOX_ITEM, 2, 1), goods(FIGHT_BUFF_ITEM, 2, 3),
                                       goods(FIGHT_BUFF_ITEM, 4, 3), goods(FIGHT_BUFF_ITEM, 6, 2),
                                       goods(SKILL_BOOK, 2, 1), goods(VALUE_ITEM, 43, 1)});
    const auto offer = [](const char* name, const char* desc, int price, int limit, const Value& awards) {
        return Value{{"Name", name}, {"Desc", desc}, {"Price", price}, {"Limit", limit}, {"AwardList", awards}};
    };
    return Value::list({giftPack(game, 1, 3 * day, offer("少侠礼包", "超值500%返利", 6, 1, starter)),
                        giftPack(game, 2, 5 * day, offer("兴业礼包", "超值800%返利", 30, 3, builder)),
                        giftPack(game, 3, 7 * day, offer("霸业礼包", "超值1200%返利", 68, 2, warlord))});
}

// A pack whose time has just run out, with 0 seconds left, is no longer on offer.
bool isRunning(Game& game, const Value& pack) {
    return game.secondsUntil(pack["EndTime"]) > 0;
}

/// The channels whose builds offer the second list of recharges; all others offer the first.
constexpr std::array secondListChannels{
    "sdk_android",        "sdk_alipay_android", "sdk_iOS",       "sdk_baidu91_iOS",   "sdk_tencent_android",
    "sdk_360_android",    "sdk_4399_android",   "sdk_baidu91",   "sdk_baidu_android", "sdk_chong_android",
    "sdk_huawei_android", "sdk_mi_android",     "sdk_uc_android"};

/// The offers that the player's channel shows, with their bonus ingots.
const Value& offersOfChannel(Game& game) {
    const Value& config = dataModule("config.sdkConfig");
    auto retail = game.hidden.get("RetailId").asText();
    // A player whose channel was never noted gets the first official one.
    if (retail.empty()) retail = config["OFFICIALRETAILIDS"].at(0).asText();
    const auto adapter = config["RETAILIDS"][retail]["sdkFunc"].asText();
    // Keeps what follows the last dot: "a.sdk_mi_android" becomes "sdk_mi_android". Without a dot
    // `rfind` gives `npos`, adding 1 wraps to 0, and the whole name stays.
    const auto channel = adapter.substr(adapter.rfind('.') + 1);
    const bool offersSecond = std::ranges::find(secondListChannels, channel) != secondListChannels.end();
    return config[offersSecond ? "RECHARGEAMOUNTLIST_2" : "RECHARGEAMOUNTLIST"];
}

/// These two return the name of what was bought.
std::string deliverIngots(Game& game, const PaidOrder& order) {
    auto gold = static_cast<std::int64_t>(order.yuan * ingotsPerYuan);
    std::int64_t bonus = 0;
    for (const Value& offer : offersOfChannel(game).items()) {
        // The first element of an offer is its price and the third its bonus. A sum that matches
        // no offer earns no bonus but is still paid out at the plain rate.
        if (offer.at(0).asNumber() == order.yuan) bonus = offer.at(2).asInt();
    }
    // The name is made before the doubling, so it shows the plain sum. For 30 yuan with a bonus of
    // 20 it says 320, while a first recharge credits 620: only the 300 bought are doubled, not the
    // bonus.
    const auto name = fmt::format("{}元宝", gold + bonus);
    if (game.role("HasFirstRecharge").asInt() == 0) gold *= 2;
    // Set only when ingots are bought, so buying a gift pack first does not use up the doubling.
    game.role("HasFirstRecharge") = 1;
    add(game.role("GameGold"), static_cast<double>(gold + bonus));
    return name;
}

std::string deliverPack(Game& game, const PaidOrder& order, Value& reply) {
    // Takes what follows the first dash, so "gift-3" means pack 3; a product id without a dash is
    // used whole, as `npos` plus 1 is 0.
    const auto id = order.productId.substr(order.productId.find('-') + 1);
    Value& pack = requireRow(game.hidden["GiftPacks"], {{"Id", id}}, "礼包不存在");
    // Checked before anything is counted or granted, so a refused purchase leaves the pack as it
    // was.
    require(pack["BuyNum"].asInt() < pack["Limit"].asInt(), "购买次数已满");
    add(pack["BuyNum"], 1);
    reply["AwardList"] = grantAll(game, pack["AwardList"]);
    return pack["Name"].asText();
}

}  // namespace

ON_LOAD {
    setDefault(game.hidden["GiftPacks"], firstPacks(game));
    setDefault(game.hidden["Orders"], Value::list());
}

// Counts the orders whose `HasVerify` is 0 or reads as 0; an order leaves the count once 90102 has
// delivered it.
ON_LOGIN {
    reply["UnverifyOrderNum"] = std::ranges::count_if(
        game.hidden.get("Orders").items(), [](const Value& order) { return order["HasVerify"].asInt() == 0; });
}

// The price list, and so the bonus, is the channel's that the player signs in through.
AFTER(10001) {
    // Kept in the hidden state because `offersOfChannel` needs it later, when an order is paid
    // out.
    game.hidden["RetailId"] = request["RetailId"].asText();
}

ACTION(90101) {
    reply["OrderList"] = game.hidden["Orders"];
}

ACTION(90102) {
    const PaidOrder order = takePaidOrder(game, request["OrderId"].asText());
    // Product "0" is ingots, any other a gift pack. Delivery comes before the total and the
    // order's record are touched, so a pack that is refused is neither added to `TotalRecharge`
    // nor marked as verified.
    const auto name = order.productId == "0" ? deliverIngots(game, order) : deliverPack(game, order, reply);
    add(game.role("TotalRecharge"), order.yuan);

    // The record is found by its `OrderId` or added, so an order that is not yet in the list also
    // ends up there.
    Value& record = ensureRow(game.hidden["Orders"], pick(request, {"OrderId"}));
    setDefault(record["Time"], game.timeIn());
    merge(record, {{"Name", name}, {"Amount", order.yuan}, {"HasVerify", 1}});
    // The ingots are read after delivery, so the reply shows the new balance.
    merge(reply, {{"Amount", order.yuan}, {"GameGold", game.role("GameGold")}});
}

// The first pack still on offer; without one the reply has no `Id`.
ACTION(90201) {
    for (const Value& pack : game.hidden.get("GiftPacks").items()) {
        if (isRunning(game, pack) && pack["BuyNum"].asInt() < pack["Limit"].asInt()) return merge(reply, pack);
    }
}

ACTION(90202) {
    reply["GiftList"] = Value::list();
    for (const Value& pack : game.hidden.get("GiftPacks").items()) {
        // Unlike 90201, this keeps packs that are sold out; the client gets `BuyNum` and `Limit`
        // with each.
        if (isRunning(game, pack)) reply["GiftList"].push(pack);
    }
}
