#include "game/account/channels/channelAdapter.h"

#include "game/account/channels/nativeChannel.h"
#include "game/account/model/sdkConfClass.h"
#include "game/account/screens/accountUi.h"

AdapterPointer createAdapter(std::string_view name) {
    constexpr std::string_view folder = "sdks.sdkfunc.";
    if (!name.starts_with(folder)) return nullptr;
    name.remove_prefix(folder.size());
    if (name == "sdk_tencent_android") return channels::createTencentAdapter();
    if (auto own = channels::createOwnAccountAdapter(name)) return own;
    return channels::createSdkAdapter(name);
}

namespace channels {

void useSecondOfferList() {
    sdkConfClass::setRechargeList(sdkConfig().RECHARGEAMOUNTLIST_2);
}

void sendStatistics(const StatisticReport& report) {
    if (report.cmd == Statistic::spLogin) return nativeBridge::spLogin(report.uid);
    nativeBridge::spPay(report.amount, report.gold);
}

void signInAs(const std::string& channelUid) {
    sdkConfClass::setThirdPlatformUID(channelUid);
    accountUi::thirdLogin();
}

}  // namespace channels
