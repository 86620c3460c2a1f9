#include <map>

#include "game/account/channels/channelAdapter.h"
#include "game/account/channels/inAppPurchase.h"
#include "game/account/channels/nativeChannel.h"
#include "game/account/channels/purchaseFields.h"
#include "game/account/model/sdkConfClass.h"
#include "game/account/model/sdkFunc.h"
#include "game/account/screens/accountTools.h"
#include "game/account/screens/accountUi.h"
#include "game/account/screens/buoy.h"
#include "game/account/screens/payWayView.h"

namespace channels {
namespace {

struct OwnBuild {
    bool usesSecondOfferList = false;
    bool confirmsExit = false;
    bool hasPaymentPage = false;
    bool keepsPageAboveBuoy = false;
    bool sendsStatistics = false;
};

const std::map<std::string_view, OwnBuild> ownBuilds{
    {"sdk_android",
     {.usesSecondOfferList = true, .confirmsExit = true, .hasPaymentPage = true, .keepsPageAboveBuoy = true}},
    {"sdk_alipay_android",
     {.usesSecondOfferList = true, .confirmsExit = true, .hasPaymentPage = true, .sendsStatistics = true}},
    {"sdk_iOS", {.usesSecondOfferList = true, .confirmsExit = true}},
    {"sdk_alipay_iOS", {}},
};

/// Signs in on our own screens, and keeps a floating button that leads to the user centre.
class OwnAccountAdapter : public ChannelAdapter {
public:
    explicit OwnAccountAdapter(OwnBuild build = {}) : build_(build) {}

    void init(EntryMode mode) override {
        if (build_.usesSecondOfferList) useSecondOfferList();
        accountUi::login(mode);
    }

    void showBuoy() override {
        buoy::create([this] {
            hideBuoy();
            accountUi::userCenterView([this] { showBuoy(); }, sdkFunc::logout);
        });
    }

    void hideBuoy() override { buoy::hideBuoy(); }
    void appSuspend() override { hideBuoy(); }

    void appResume() override {
        showBuoy();
        if (build_.keepsPageAboveBuoy) payWayView::paygrouphideBuoy();
    }

    void appExit() override {
        if (build_.confirmsExit) accountTools::confirmExit();
    }

    void spLoginPay(const StatisticReport& report) override {
        if (build_.sendsStatistics) sendStatistics(report);
    }

    void pay() override {
        using enum Field;
        if (build_.hasPaymentPage) return payWayView::init(sdkConfClass::getRechargeInfo());
        nativeBridge::pay(valuesOf({yuan, productName, longInfo, syncUrl}), sdkFunc::payOnComplete);
    }

private:
    OwnBuild build_;
};

/// Buys through the store. Its calls of the native bridge are only reports.
class AppStoreAdapter : public OwnAccountAdapter {
public:
    AppStoreAdapter() { InAppPurchase::init(); }

    void spActivity() override { nativeBridge::init(); }
    void spReyunLogin(const std::string& uid) override { nativeBridge::login({uid}); }
    void register_(const std::string& uid) override { nativeBridge::register_(uid); }

    void spLoginPay(const StatisticReport& report) override {
        if (report.cmd != Statistic::spPay || verifiedOrderId_.empty()) return;
        nativeBridge::pay({report.amount, std::exchange(verifiedOrderId_, "")});
    }

    void checkOrder() override {
        if (const auto pending = InAppPurchase::getNocheckOrder()) offerToVerify(*pending, sdkFunc::payOnComplete);
    }

    void pay() override {
        if (const auto pending = InAppPurchase::getNocheckOrder()) {
            return offerToVerify(*pending, listenerForPending(*pending));
        }
        const auto& products = sdkConfClass::getProductList("appStore");
        const auto product = products.find(valueOf(Field::yuan).asText());
        if (product == products.end()) return;
        InAppPurchase::pay(product->second,
                           [this](const PendingOrder& order) { verify(order, sdkFunc::payOnComplete); });
    }

private:
    void offerToVerify(const PendingOrder& order, const PaymentCallback& listener) {
        accountTools::showEnterAlert(
            {.str = "您有未验证的订单，请验证", .isEnter = true, .okListener = [=, this] { verify(order, listener); }});
    }

    void verify(const PendingOrder& order, const PaymentCallback& listener) {
        InAppPurchase::checkOrder(order, [this, listener](const PaymentResult& result) {
            verifiedOrderId_ = result.orderId;
            listener(result);
        });
    }

    /// Until the payment has been reported.
    std::string verifiedOrderId_;
};

}  // namespace

AdapterPointer createOwnAccountAdapter(std::string_view name) {
    if (name == "sdk_AppstoreCN") return std::make_unique<AppStoreAdapter>();
    const auto build = ownBuilds.find(name);
    return build == ownBuilds.end() ? nullptr : std::make_unique<OwnAccountAdapter>(build->second);
}

}  // namespace channels
