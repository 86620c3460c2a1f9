// The payment service, and the checks of channel tokens and store receipts. No provider reports payments here: the
// desktop's order ids and receipts, "desktop:YUAN:PRODUCT:SERIAL", say for themselves what was bought.
#include <sstream>

#include "standin/actions.h"
#include "standin/orders.h"

using namespace standin;

namespace {

enum Verdict { accepted = 0, rejected = 2 };
enum Method { wechat = 2, unionPay = 3 };

std::optional<PaidOrder> parseProof(const std::string& proof) {
    std::vector<std::string> parts;
    std::istringstream stream(proof);
    for (std::string part; std::getline(stream, part, ':');) parts.push_back(part);
    if (parts.size() != 4 || parts[0] != "desktop" || Value(parts[1]).asNumber() <= 0) return std::nullopt;
    return PaidOrder{Value(parts[1]).asNumber(), parts[2]};
}

bool isTaken(Game& game, const std::string& orderId) {
    return game.services.get("TakenOrders").has(orderId);
}

Value newOrder(Game& game) {
    const auto id = game.newId("order");
    return {{"errCode", accepted}, {"orderId", id}, {"sign", "sign-" + id}, {"createTime", game.now()}};
}

Value verdictOn(Game& game, const std::string& proof) {
    if (!parseProof(proof)) return {{"errCode", rejected}, {"msg", "订单凭证无效"}};
    if (isTaken(game, proof)) return {{"errCode", rejected}, {"msg", "该订单已经验证过了"}};
    return {{"errCode", accepted}, {"orderId", proof}};
}

}  // namespace

PaidOrder standin::takePaidOrder(Game& game, const std::string& orderId) {
    const auto order = parseProof(orderId);
    require(order && !isTaken(game, orderId), "订单不存在");
    game.services["TakenOrders"][orderId] = true;
    return *order;
}

// "sync/GAME/RETAIL" confirms a channel's order; "order/GAME/RETAIL/METHOD" creates one for the payment page.
ENDPOINT("pay") {
    const auto path = request["Path"].asText();
    if (path.starts_with("sync/")) {
        reply = verdictOn(game, request["orderId"].asText());
        return;
    }
    const int method = Value(path.substr(path.rfind('/') + 1)).asInt();
    require(request["amount"].asInt() > 0 && (method == wechat || method == unionPay), "订单无效");
    reply = newOrder(game);
    const auto id = reply["orderId"].asText();
    reply["payId"] = method;
    if (method == wechat)
        merge(reply, {{"nonce", "nonce-" + id}, {"timestamp", game.now()}, {"prepayId", "prepay-" + id}});
    if (method == unionPay) reply["tn"] = "tn-" + id;
}

// A store's receipt.
ENDPOINT("sync") {
    reply = verdictOn(game, request["sign"].asText());
}

// A channel's token "token-USER"; without one, a channel's request for an order.
ENDPOINT("token") {
    constexpr std::string_view prefix = "token-";
    const auto token = request["token"].asText();
    if (!request.has("token")) {
        reply = newOrder(game);
    } else if (token.starts_with(prefix)) {
        reply = {{"errCode", accepted}, {"userId", token.substr(prefix.size())}, {"accessToken", "access-" + token}};
    } else {
        reply = {{"errCode", rejected}};
    }
}
