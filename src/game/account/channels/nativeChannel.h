#pragma once

#include "base/value.h"
#include "game/account/model/payment.h"

/// The calls into the channel's own SDK. What the arguments are, and their order, is each channel's affair.
/// A callback runs later, never from inside the call.
namespace nativeBridge {

/// The start callback may be called again, with the results of calls that were given no callback.
void init(ChannelCallback onStart = {});
void login(Value::List arguments, ChannelCallback onLogin = {});
/// Without a callback the channel ends the program itself.
void exit(ChannelCallback onAnswer = {});
void pay(Value::List arguments, ChannelCallback onPaid = {});
void register_(const std::string& uid);
/// `statusCode` is 0 for an adult and 1 for a minor.
void anti(const std::string& token, const std::string& uid, ChannelCallback onAnswer);
void server(const std::string& zoneId);
void subData(Value::List roleFields);
void toolbar(Value::List arguments = {});
void popup();
void resume();
void spLogin(const std::string& uid);
void spPay(double amount, double gold);

}  // namespace nativeBridge
