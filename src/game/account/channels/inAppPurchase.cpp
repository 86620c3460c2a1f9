#include "game/account/channels/inAppPurchase.h"

#include <deque>
#include <source_location>

#include "core/nativeBridge.h"
#include "game/account/model/accountNet.h"
#include "game/account/model/sdkConfClass.h"
#include "game/account/screens/accountTools.h"
#include "platform/device.h"
#include "platform/native/alert.h"

namespace InAppPurchase {
namespace {

enum Verdict { verified = 0, storeUnreachable = 1, rejected = 2 };

/// Empty where there is no store.
std::string storeName;
/// Set from `pay` until the store has answered.
std::function<void(const PendingOrder&)> purchaseListener;
/// Purchases that no `pay` of this run started. They stay unfinished at the store until an account takes them.
std::deque<store::Transaction> unclaimed;

void alert(const std::string& message, std::source_location openedAt = std::source_location::current()) {
    native::showAlert({.title = "提示", .message = message, .buttons = {{"OK"}}, .openedAt = openedAt});
}

void showStoreNotAvailableWarning() {
    alert(device::info().isSimulator ? "模拟器不支持应用内支付" : "该设备不支持应用内支付");
}

std::string receiptOf(const store::Transaction& transaction) {
    auto receipt = transaction.receipt;
    std::erase(receipt, ' ');
    return receipt;
}

void forget(const store::Transaction& transaction) {
    store::finishTransaction(transaction);
    if (storeName == "google") store::consumePurchase({transaction.productIdentifier});
}

/// The store may forget a purchase only once our own copy is safely on disk.
PendingOrder keep(const store::Transaction& transaction, PendingOrder order) {
    order.receipt = receiptOf(transaction);
    order.signature = transaction.signature;
    if (localAccountFile::addOrder(order)) forget(transaction);
    return order;
}

void handlePurchase(const store::Transaction& transaction) {
    // A store delivers again what an earlier run wrote but could not finish.
    if (localAccountFile::hasWrittenReceipt(receiptOf(transaction))) return forget(transaction);
    const auto listener = std::exchange(purchaseListener, nullptr);
    if (!listener) return unclaimed.push_back(transaction);
    const auto purchase = sdkConfClass::getRechargeInfo();
    listener(keep(transaction, {.payProductIndex = purchase.payProductIndex, .rmb = purchase.rmb}));
}

}  // namespace

void init() {
    const auto& platform = device::platformName();
    storeName = platform == "Android" ? "google" : platform == "iPhone OS" || platform == "iOS" ? "apple" : "";
    // Nothing is consumed here: the store first delivers what it still holds, and each purchase is consumed once
    // its order is written.
    if (!storeName.empty()) store::init(storeName, transactionCallback);
}

void pay(const std::string& productId, std::function<void(const PendingOrder&)> onPurchased) {
    if (storeName.empty()) return showStoreNotAvailableWarning();
    if (!store::canMakePurchases()) return alert("购买商店不可用, 请稍后再试");
    // A price that the store sells no product for buys nothing; the listener is left for a purchase under way.
    if (productId.empty()) return;
    purchaseListener = std::move(onPurchased);
    native::setActivityIndicator(true);
    store::purchase(productId);
}

void transactionCallback(const store::Transaction& transaction) {
    using enum store::State;
    native::setActivityIndicator(false);
    if (transaction.state == purchased) return handlePurchase(transaction);

    store::finishTransaction(transaction);
    if (transaction.state == cancelled || transaction.state == failed) purchaseListener = nullptr;
    switch (transaction.state) {
        case consumed:
        case restored:
            return;
        case refunded:
            return alert("一个先前已购买的产品被商店退还。产品ID：" + transaction.productIdentifier);
        case cancelled:
            return alert("用户取消交易");
        case failed:
            return alert("支付失败, type: " + transaction.errorType + " " + transaction.errorString);
        default:
            return alert("支付失败: 未知事件");
    }
}

void checkOrder(const PendingOrder& order, PaymentCallback checkOrderCallback) {
    const accountNet::Form fields{{"productId", order.payProductIndex},
                                  {"serverId", sdkConfClass::getServerZoneId()},
                                  {"sid", sdkConfClass::getRoleBasicInfo().roleId},
                                  {"sign", order.receipt},
                                  {"deviceId", sdkConfClass::getDeiceID()},
                                  {"uuid", nativeBridge::getUUID()}};
    accountNet::ask(sdkConfClass::getSysncUrl(), fields, [=](const accountNet::Answer& answer) {
        if (answer.isNetworkError) {
            accountTools::showEnterAlert({.str = "网络连接失败, 请稍候再试", .isEnter = true});
        } else if (const auto orderId = answer.fields["orderId"].asText();
                   answer.errCode == verified && !orderId.empty()) {
            // Without the order's id the game could credit nothing, so the receipt waits for the next check.
            localAccountFile::deleteOrder();
            checkOrderCallback({.statusCode = 0, .orderId = orderId, .platformName = storeName});
        } else if (answer.errCode == storeUnreachable) {
            accountTools::showEnterAlert({.str = "连接到itunes失败，点击‘确定’重新验证, 点击‘取消’下次验证",
                                          .okListener = [=] { checkOrder(order, checkOrderCallback); }});
        } else if (answer.errCode == rejected) {
            localAccountFile::deleteOrder();
            accountTools::showEnterAlert({.str = answer.fields["msg"].asText(), .isEnter = true});
        }
    });
}

std::optional<PendingOrder> getNocheckOrder() {
    if (!unclaimed.empty() && !localAccountFile::getNocheckOrder()) {
        keep(unclaimed.front(), {});
        unclaimed.pop_front();
    }
    return localAccountFile::getNocheckOrder();
}

}  // namespace InAppPurchase
