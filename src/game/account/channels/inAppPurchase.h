#pragma once

#include "game/account/channels/store.h"
#include "game/account/model/localAccountFile.h"
#include "game/account/model/payment.h"

/// Buying through the device's store. A paid receipt is kept as the pending order until our payment service has
/// verified or rejected it.
namespace InAppPurchase {

/// Connects to the platform's store, if it has one.
void init();

/// `onPurchased` runs once the order is kept. Failures are shown to the player.
void pay(const std::string& productId, std::function<void(const PendingOrder&)> onPurchased);
void checkOrder(const PendingOrder& order, PaymentCallback checkOrderCallback);

/// The pending order of the current account and zone. A purchase that the store delivered unasked becomes it here.
std::optional<PendingOrder> getNocheckOrder();

void transactionCallback(const store::Transaction& transaction);

}  // namespace InAppPurchase
