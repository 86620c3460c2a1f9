#pragma once

#include "game/account/model/payment.h"

/// The three methods of our own payment page, for the purchase in progress. `onAnswer` gets what the payment app says.
namespace ownPay {

void aliPay(ChannelCallback onAnswer);
/// These two first create an order at our payment service.
void wechatPay(ChannelCallback onAnswer);
void yinlianPay(ChannelCallback onAnswer);

}  // namespace ownPay
