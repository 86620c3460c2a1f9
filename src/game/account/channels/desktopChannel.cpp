#include "game/account/channels/desktopChannel.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/crypto.h"
#include "base/hex.h"
#include "core/buildSettings.h"
#include "game/account/channels/nativeChannel.h"
#include "game/account/channels/store.h"
#include "game/account/model/sdkConfClass.h"
#include "game/account/screens/accountTools.h"
#include "platform/engine.h"
#include "platform/timer.h"

namespace {

constexpr std::size_t rememberedCalls = 100;
constexpr Millis answerDelay = 300ms;
constexpr int notSignedIn = 1;
constexpr int paidWithoutCallback = 2;

std::vector<desktopChannel::Call> calls;
bool isSilenced = false;
ChannelCallback startCallback;
std::function<void(const store::Transaction&)> storeListener;
/// Paid and not yet finished: a store delivers them again to the next listener, as after a restart.
std::vector<store::Transaction> heldPurchases;

void note(std::string operation, Value::List arguments = {}, ChannelCallback callback = {}) {
    if (calls.size() == rememberedCalls) calls.erase(calls.begin());
    calls.push_back({std::move(operation), std::move(arguments), std::move(callback)});
}

bool isOn() {
    return buildSettings().simulatesChannel;
}

template <class Result>
void answer(const std::function<void(const Result&)>& callback, const Result& result) {
    if (callback && !isSilenced) timer::exempt(timer::after(noOwner, answerDelay, [=] { callback(result); }));
}

/// A channel that offers a choice of logins has a user for each.
ChannelResult signedIn(const Value::List& arguments = {}) {
    const int choice = nth(arguments, 1).asInt();
    const auto uid = choice > 0 ? fmt::format("desktop{}", choice) : "desktop";
    return {.statusCode = 0, .uid = uid, .token = "token-" + uid, .openKey = "key-" + uid, .pf = "desktop"};
}

std::string newProofOfPayment() {
    const auto purchase = sdkConfClass::getRechargeInfo();
    return fmt::format("desktop:{}:{}:{}", purchase.rmb, purchase.payProductIndex, hex::encode(crypto::randomBytes(6)));
}

}  // namespace

namespace desktopChannel {

std::vector<Call> takeCalls() {
    return std::exchange(calls, {});
}

void setSilent(bool isSilent) {
    isSilenced = isSilent;
}

}  // namespace desktopChannel

namespace nativeBridge {

void init(ChannelCallback onStart) {
    note("init", {}, onStart);
    startCallback = onStart;
    // Some adapters keep their spinner until the start is answered, so it always is.
    if (!isOn()) return answer(onStart, {});
    const bool offersChoice = sdkConfClass::getRetailEntry().sdkFunc.ends_with("sdk_tencent_android");
    answer(onStart, offersChoice ? ChannelResult{.statusCode = notSignedIn} : signedIn());
}

void login(Value::List arguments, ChannelCallback onLogin) {
    note("login", arguments, onLogin);
    if (isOn()) answer(onLogin ? onLogin : startCallback, signedIn(arguments));
}

void exit(ChannelCallback onAnswer) {
    note("exit", {}, onAnswer);
    if (isSilenced) return;
    accountTools::confirmExit([onAnswer] { onAnswer ? onAnswer({.statusCode = 0}) : engine::quit(); });
}

void pay(Value::List arguments, ChannelCallback onPaid) {
    note("pay", std::move(arguments), onPaid);
    if (!isOn()) return answer(onPaid, {});
    answer(onPaid ? onPaid : startCallback, {.statusCode = onPaid ? 0 : paidWithoutCallback,
                                             .orderId = newProofOfPayment(),
                                             .amount = sdkConfClass::getRechargeInfo().rmb});
}

void register_(const std::string& uid) {
    note("register", {uid});
}

void anti(const std::string& token, const std::string& uid, ChannelCallback onAnswer) {
    note("anti", {token, uid}, onAnswer);
    if (isOn()) answer(onAnswer, {.statusCode = 0});
}

void server(const std::string& zoneId) {
    note("server", {zoneId});
}

void subData(Value::List roleFields) {
    note("subData", std::move(roleFields));
}

void toolbar(Value::List arguments) {
    note("toolbar", std::move(arguments));
}

void popup() {
    note("popup");
}

void resume() {
    note("resume");
}

void spLogin(const std::string& uid) {
    note("spLogin", {uid});
}

void spPay(double amount, double gold) {
    note("spPay", {amount, gold});
}

}  // namespace nativeBridge

namespace store {

void init(const std::string& name, std::function<void(const Transaction&)> listener) {
    note("store.init", {name});
    storeListener = std::move(listener);
    for (const auto& transaction : heldPurchases) answer(storeListener, transaction);
}

bool canMakePurchases() {
    return isOn();
}

void purchase(const std::string& productId) {
    note("store.purchase", {productId});
    if (isSilenced) return;
    heldPurchases.push_back(
        {.state = State::purchased, .productIdentifier = productId, .receipt = newProofOfPayment()});
    answer(storeListener, heldPurchases.back());
}

void finishTransaction(const Transaction& transaction) {
    note("store.finishTransaction", {transaction.productIdentifier});
    std::erase_if(heldPurchases, [&](const Transaction& held) { return held.receipt == transaction.receipt; });
}

void consumePurchase(const std::vector<std::string>& productIds) {
    note("store.consumePurchase", Value::List(productIds.begin(), productIds.end()));
    std::erase_if(heldPurchases, [&](const Transaction& held) {
        return std::ranges::find(productIds, held.productIdentifier) != productIds.end();
    });
}

}  // namespace store
