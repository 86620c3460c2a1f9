#pragma once

#include <vector>

#include "base/value.h"
#include "game/account/model/payment.h"

/// No channel's SDK and no store is linked on a desktop, so this layer stands behind `nativeBridge` and `store`.
/// It signs in and pays, with no money involved, only while the build setting `simulatesChannel` is on.
///
/// Nobody tells the payment service of such a payment, so its order id, or its receipt, says what was bought:
/// "desktop:YUAN:PRODUCT:SERIAL". Like a real store, it holds a purchase until it is finished or consumed, and
/// delivers what it holds to every new listener.
namespace desktopChannel {

struct Call {
    std::string operation;
    Value::List arguments;
    ChannelCallback callback;
};

/// The latest calls, oldest first, which are then forgotten.
std::vector<Call> takeCalls();

/// For tests that give the answers themselves: nothing is answered, and the store holds no purchase.
void setSilent(bool isSilent);

}  // namespace desktopChannel
