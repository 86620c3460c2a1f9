/*
 * Leads a purchase from the payment channel to verification by the game server. pay hands the
 * purchase to the channel, whose completion starts orderCheck; that waits, asks the server, and on
 * a refusal calls itself again until the repeats run out. A verified order goes through accept,
 * which counts the recharge, runs the listener and reports the amount. Kept orders have no
 * listener from a purchase, so credit takes that place and books their awards.
 */
#include "game/shop/model/rechargeMod.h"

#include <algorithm>

#include "core/hooks.h"
#include "core/runtime/runtime.h"
#include "game/account/model/sdkConfClass.h"
#include "game/account/model/sdkFunc.h"
#include "game/common/model/show.h"
#include "game/shop/model/actions.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/rechargeView.h"
#include "game/shop/model/roleRtUtils.h"
#include "platform/timer.h"

namespace rechargeMod {
namespace {

using runtime::data::Role;

/// The channel needs a moment to tell the game server of the payment.
constexpr Millis verifyDelay = 3s;
// Repeats come after the first request, so 3 makes four requests in all.
constexpr int mostRepeats = 3;
constexpr int ingotsPerYuan = 10;
constexpr double largestAmount = 1e9;

/// Shared by all verifications.
int retryCount = 0;

void endVerification() {
    // Without the reset the next order would start with its repeats already used up.
    retryCount = 0;
    hooks.setLoadingView(false);
}

void accept(const VerifiedOrder& order, const OnVerified& successListener) {
    // The first recharge has an award waiting among the activities.
    if (Role.TotalRecharge == 0) rechargeView::firstRecharge();
    // Added after the test for a first recharge, which needs the old total. The clamp keeps the
    // cast within range, and the cast drops fractions: 99.9 adds 99.
    Role.TotalRecharge += static_cast<std::int64_t>(std::clamp(order.Amount, 0.0, largestAmount));
    if (successListener) successListener(order);
    // At 10 ingots a yuan, an amount of 6 is reported as 60 gold.
    sdkFunc::spLoginPay({.cmd = Statistic::spPay, .amount = order.Amount, .gold = order.Amount * ingotsPerYuan});
    endVerification();
}

/// For an order of which it is not known what it bought.
void verifyKeptOrder(const PaymentResult& payment) {
    orderCheck(payment.orderId, [](const VerifiedOrder& order) { credit(order, "验证成功"); });
}

}  // namespace

void getGift(netProtocol::Callback<GiftOffer> callback) {
    shopActions::gift.send({}, std::move(callback), netProtocol::ignoreRefusal);
}

void getGiftList(netProtocol::Callback<std::vector<GiftOffer>> callback) {
    shopActions::gifts.send({}, [callback](const shopActions::GiftListReply& reply) { callback(reply.GiftList); });
}

void getOrders(netProtocol::Callback<Rows<Order>> callback) {
    shopActions::orders.send({.Uid = sdkConfClass::getUID()},
                             [callback](const shopActions::OrdersReply& reply) { callback(reply.OrderList); });
}

void pay(const RechargeInfo& purchase, OnVerified onVerified) {
    sdkFunc::payCall(
        {.roleBasicInfo = sdkFunc::loggedInRole(),
         .rechargeInfo = purchase,
         .payOnComplete = [onVerified](const PaymentResult& payment) { orderCheck(payment.orderId, onVerified); },
         .onEarlierOrder = verifyKeptOrder});
}

void orderCheck(const std::string& orderId, OnVerified successListener) {
    const auto onVerified = [successListener](const VerifiedOrder& order) { accept(order, successListener); };
    const auto onRefused = [orderId, successListener](const VerifiedOrder& reply) {
        // Counts before it compares: the first three refusals raise the count to 1, 2 and 3 and
        // ask again; the fourth makes it 4 and ends with the reason shown.
        if (++retryCount <= mostRepeats) return orderCheck(orderId, successListener);
        netProtocol::showRefusal(reply);
        endVerification();
    };
    hooks.setLoadingView(true);
    timer::after(noOwner, verifyDelay, [=] {
        shopActions::verifyOrder.send(
            {.Uid = sdkConfClass::getUID(), .OrderId = orderId, .DeviceId = sdkConfClass::getDeiceID()}, onVerified,
            onRefused);
    });
}

void checkUnverifiedOrder() {
    sdkFunc::checkOrder(verifyKeptOrder);
}

void credit(const VerifiedOrder& order, const std::string& message) {
    show::refusal(message);
    goodsMod::awardAllGoods(order.AwardList);
    if (!order.AwardList.empty()) show::gains(order.AwardList);
    rtUtils::role::updateRoleGameGold(order.GameGold);
}

std::string rebateFigure(std::string_view description) {
    const auto isAlphanumeric = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    const auto first = std::ranges::find_if(description, isAlphanumeric);
    // A description with no ASCII letter or digit, or an empty one, yields this fixed figure.
    if (first == description.end()) return "1000";
    // Stops at the first other character, so "返利500%" gives "500".
    return {first, std::find_if_not(first, description.end(), isAlphanumeric)};
}

}  // namespace rechargeMod
