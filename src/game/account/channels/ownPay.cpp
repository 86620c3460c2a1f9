#include "game/account/channels/ownPay.h"

#include <fmt/format.h>

#include "game/account/channels/nativeChannel.h"
#include "game/account/channels/purchaseFields.h"
#include "game/account/model/accountNet.h"
#include "game/account/model/sdkConfClass.h"
#include "game/account/screens/accountTools.h"
#include "platform/timer.h"

namespace ownPay {
namespace {

using channels::valueOf;
using enum channels::Field;

enum Method { alipay = 1, wechat = 2, unionPay = 3 };

struct Order {
    int payId = 0;
    std::string orderId;
    std::string nonce;
    std::string timestamp;
    std::string prepayId;
    std::string sign;
    std::string tn;
};
RECORD(Order, payId, orderId, nonce, timestamp, prepayId, sign, tn)

std::string urlOf(std::string_view operation, Method method) {
    return fmt::format("{}/{}", sdkConfClass::getPaymentUrl(operation), static_cast<int>(method));
}

void callPaymentApp(Method method, Value::List arguments, const ChannelCallback& onAnswer) {
    arguments.insert(arguments.begin(), method);
    nativeBridge::pay(std::move(arguments), [=](ChannelResult result) {
        result.payId = method;
        onAnswer(result);
    });
}

/// Keeps a second press off the page while the payment app comes up.
void blockFor(Millis span) {
    accountTools::createLoding();
    timer::after(noOwner, span, accountTools::cancelLoading);
}

void orderAndPay(Method method, const accountNet::Form& fields, const ChannelCallback& onAnswer) {
    const auto onOrder = [=](const accountNet::Answer& answer) {
        const auto order = answer.errCode == 0 ? record::read<Order>(answer.fields) : Order();
        if (order.payId == wechat) {
            callPaymentApp(wechat, {order.nonce, order.timestamp, order.prepayId, order.orderId, order.sign}, onAnswer);
            blockFor(200ms);
        } else if (order.payId == unionPay) {
            callPaymentApp(unionPay, {order.orderId, order.tn}, onAnswer);
            blockFor(500ms);
        } else {
            accountTools::showStateInfo("订单创建失败, 请稍候再试");
        }
    };
    accountNet::ask(urlOf("order", method), fields, onOrder, accountNet::formContent);
}

}  // namespace

void aliPay(ChannelCallback onAnswer) {
    callPaymentApp(alipay, {valueOf(yuan), valueOf(productName), valueOf(longInfo), urlOf("sync", alipay)}, onAnswer);
}

void wechatPay(ChannelCallback onAnswer) {
    orderAndPay(wechat,
                {{"productName", valueOf(productName)}, {"cusInfo", valueOf(longInfo)}, {"amount", valueOf(fen)}},
                onAnswer);
}

void yinlianPay(ChannelCallback onAnswer) {
    orderAndPay(unionPay, {{"cusInfo", valueOf(longInfo)}, {"amount", valueOf(fen)}}, onAnswer);
}

}  // namespace ownPay
