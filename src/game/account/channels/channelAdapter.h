#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/account/model/entryMode.h"
#include "game/account/model/payment.h"

/// What `sdkFunc` asks of the store or channel that a build is made for. An adapter lives as long as the program, and
/// answers through `accountUi`, `sdkFunc::logout` and `sdkFunc::payOnComplete`.
class ChannelAdapter {
public:
    virtual ~ChannelAdapter() = default;

    /// The report of a start, before `init`.
    virtual void spActivity() {}
    /// Starts the signing in. A channel with a login of its own ignores the mode.
    virtual void init(EntryMode) {}
    /// After every account result: the floating button, or the channel's toolbar.
    virtual void showBuoy() {}
    virtual void hideBuoy() {}
    virtual void appSuspend() {}
    virtual void appResume() {}
    /// The Android back key.
    virtual void appExit() {}

    virtual void spReyunLogin(const std::string& /*uid*/) {}
    /// The report of a new account, or the channel's real-name registration.
    virtual void register_(const std::string& /*uid*/) {}
    /// The anti-addiction query.
    virtual void anti() {}
    virtual bool offersRealName() const { return false; }
    /// After every game login, in this order.
    virtual void sendRoleInfo() {}
    virtual void sendServerID(const std::string& /*zoneId*/) {}
    virtual void spLoginPay(const StatisticReport&) {}

    /// Buys what `sdkConfClass::getRechargeInfo` holds.
    virtual void pay() {}
    virtual void checkOrder() {}
};

using AdapterPointer = std::unique_ptr<ChannelAdapter>;

/// By its dotted name, such as "sdks.sdkfunc.sdk_android". Empty for a name that no adapter has.
AdapterPointer createAdapter(std::string_view name);

/// What the families of adapters share.
namespace channels {

/// Each is empty for a name outside its family.
AdapterPointer createOwnAccountAdapter(std::string_view name);
AdapterPointer createSdkAdapter(std::string_view name);
AdapterPointer createTencentAdapter();

void useSecondOfferList();
void sendStatistics(const StatisticReport& report);
/// Signs in with the account that belongs to a channel's user.
void signInAs(const std::string& channelUid);

}  // namespace channels
