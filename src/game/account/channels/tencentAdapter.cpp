#include "game/account/channels/channelAdapter.h"
#include "game/account/channels/nativeChannel.h"
#include "game/account/channels/purchaseFields.h"
#include "game/account/model/accountNet.h"
#include "game/account/model/sdkConfClass.h"
#include "game/account/model/sdkFunc.h"
#include "game/account/screens/accountTools.h"
#include "game/account/screens/accountUi.h"
#include "game/account/screens/buoy.h"
#include "game/account/screens/loginChoice.h"

namespace channels {
namespace {

enum StartStatus { signedIn = 0, notSignedIn = 1 };
enum SyncVerdict { confirmed = 0, worthRetrying = 1 };

/// The result arrives at the start callback.
void logInWith(LoginChoice choice) {
    nativeBridge::login({choice});
    accountTools::createLoding();
}

void deleInit(const ChannelResult& result) {
    accountTools::cancelLoading();
    if (result.statusCode == notSignedIn) return loginChoice::show(logInWith);
    if (result.statusCode != signedIn) return;
    sdkConfClass::setLoginSuccessInfo(result);
    signInAs(result.uid);
}

accountNet::Form syncFields(const PendingOrder& order) {
    const auto& login = sdkConfClass::getLoginSuccessInfo();
    const auto given = [](const std::string& text) { return text.empty() ? Value() : Value(text); };
    return {{"account", given(login.uid)},
            {"openKey", given(login.openKey)},
            {"payToken", given(login.payToken)},
            {"pf", given(login.pf)},
            {"pfKey", given(login.pfKey)},
            {"sessionId", given(login.sessionId)},
            {"sessionType", given(login.sessionType)},
            {"orderId", order.orderId},
            {"productId", order.payProductIndex},
            {"serverId", valueOf(Field::zoneId)},
            {"sid", valueOf(Field::roleId)},
            {"isDebug", sdkConfig().PAYTEST ? Value(1) : Value()},
            {"amount", toTenfold(order.rmb.value_or(sdkConfClass::getRechargeInfo().rmb))},
            {"sdk", "ysdk"}};
}

void syncOrder(const PendingOrder& order, const PaymentCallback& listener) {
    const auto onAnswer = [=](const accountNet::Answer& answer) {
        if (answer.isNetworkError) {
            accountTools::showEnterAlert({.str = "网络连接失败, 请稍候再试", .isEnter = true});
        } else if (answer.errCode == confirmed) {
            localAccountFile::deleteOrder();
            listener({.statusCode = 0, .orderId = order.orderId});
        } else if (answer.errCode == worthRetrying) {
            accountTools::showEnterAlert({.str = "订单验证失败，点击‘确定’重新验证, 点击‘取消’下次验证",
                                          .okListener = [=] { syncOrder(order, listener); }});
        }
    };
    accountNet::ask(sdkConfClass::getPaymentUrl("sync"), syncFields(order), onAnswer, accountNet::formContent);
}

/// Signs in with QQ or WeChat, and has each paid order confirmed by our payment service before the game hears of it.
class TencentAdapter : public ChannelAdapter {
public:
    void init(EntryMode) override {
        useSecondOfferList();
        accountTools::createLoding();
        nativeBridge::init(deleInit);
    }

    void showBuoy() override {
        buoy::create([this] {
            hideBuoy();
            accountUi::thirdUsercenterView([this] { showBuoy(); }, logInWith);
        });
    }

    void hideBuoy() override { buoy::hideBuoy(); }
    void appSuspend() override { hideBuoy(); }
    void appResume() override { showBuoy(); }
    void appExit() override { accountTools::confirmExit(); }

    void pay() override {
        if (const auto pending = localAccountFile::getNocheckOrder()) {
            return syncOrder(*pending, listenerForPending(*pending));
        }
        const auto purchase = sdkConfClass::getRechargeInfo();
        nativeBridge::pay({toTenfold(purchase.rmb)}, [purchase](const ChannelResult& result) {
            if (!result.succeeded()) return;
            const PendingOrder order{
                .orderId = result.orderId, .payProductIndex = purchase.payProductIndex, .rmb = purchase.rmb};
            // The channel keeps no copy, so an order that is only in memory must be confirmed in this run.
            if (!localAccountFile::addOrder(order)) {
                accountTools::showEnterAlert({.str = "订单未能保存到本机, 请在本次游戏中完成验证", .isEnter = true});
            }
            syncOrder(order, sdkFunc::payOnComplete);
        });
    }
};

}  // namespace

AdapterPointer createTencentAdapter() {
    return std::make_unique<TencentAdapter>();
}

}  // namespace channels
