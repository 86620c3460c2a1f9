/*
 * Passes the game's account and payment requests on to one channel adapter, and the channel's
 * answers back to the listeners that the game left here. `init` sets up the screens and then
 * starts the adapter; logins come back through the account screens, while payments come back
 * through `payOnComplete` and `earlierOrderOnComplete`.
 */
#include "game/account/model/sdkFunc.h"

#include "base/fault.h"
#include "core/runtime/runtime.h"
#include "game/account/channels/channelAdapter.h"
#include "game/account/model/accountData.h"
#include "game/account/model/accountView.h"
#include "game/account/model/sdkConfClass.h"
#include "platform/device.h"
#include "platform/input.h"

namespace sdkFunc {
namespace {

std::function<void()> logoutHandler;
PaymentCallback paymentListener;
PaymentCallback earlierOrderListener;

ChannelAdapter& adapter() {
    // Chosen once, at first use, and kept for good. An unknown adapter name is recorded as a fault
    // and gets the base `ChannelAdapter`, so callers always have an object to call.
    static const auto chosen = [] {
        if (auto known = createAdapter(sdkConfClass::getRetailEntry().sdkFunc)) return known;
        fault::record("no channel adapter for the retail id " + sdkConfClass::getRetailId());
        return std::make_unique<ChannelAdapter>();
    }();
    return *chosen;
}

void listenToDevice() {
    input::onAppEvent(noOwner, [](AppEvent event) {
        if (event == AppEvent::suspend) adapter().appSuspend();
        if (event == AppEvent::resume) adapter().appResume();
    });
    if (device::platformName() != "Android") return;
    input::onKey(noOwner, [](const KeyEvent& key) {
        // Acts when the key is released, so one press asks to exit once.
        if (key.name != "back" || key.isDown) return false;
        adapter().appExit();
        return true;
    });
}

EntryMode modeForSavedAccounts() {
    const auto first = nth(accountData::getAllAccount(), 1);
    return first.name.empty() || first.password.empty() ? EntryMode::loginScreen : EntryMode::automatic;
}

/// By value: a listener may replace itself.
void deliver(PaymentCallback listener, const PaymentResult& result) {
    if (listener && result.succeeded()) listener(result);
}

}  // namespace

void init() {
    listenToDevice();
    accountView::createEntry();

    // Read once, so that the tracking and the way of starting rest on the same answer. A device
    // without accounts starts at once in `quickStart` with tracking on; otherwise the adapter
    // waits for the server list, and the saved accounts are looked at only then.
    const bool knowsAccounts = accountData::hasLocalAccount();
    accountData::applicationStartActive();
    adapter().spActivity();
    sdkConfClass::setSceneTrackStatus(!knowsAccounts);
    if (!knowsAccounts) return adapter().init(EntryMode::quickStart);
    accountData::getServerList([] { adapter().init(modeForSavedAccounts()); });
}

void addLoginListener(std::function<void(const AccountRecord&)> handler) {
    accountView::addLoginListener([handler = std::move(handler)](const AccountRecord& account) {
        adapter().showBuoy();
        // The handler runs only once `passThrough` calls back, and by then the account is stored
        // and reported to the channel. Both captures are copies, since the callback may outlive
        // this call.
        accountView::passThrough([handler, account] {
            sdkConfClass::setCurAccountInfo(account);
            adapter().spReyunLogin(account.Uid);
            handler(account);
        });
    });
}

void addLogoutListener(std::function<void()> handler) {
    logoutHandler = std::move(handler);
}

AccountState accountLoginSuccessCall() {
    using namespace sdkConfClass;
    accountView::hideEntry();
    return {getUID(), serverState(), versionUpdateState(), getVersion(), getShowVersion()};
}

RoleBasicInfo loggedInRole() {
    const auto& role = runtime::data::Role;
    return {role.ServiceId, role.NickName, role.RoleLevel, role.VipLv, role.GameGold};
}

void roleLoginSuccessCall(const RoleBasicInfo& roleBasicInfo) {
    accountView::hideEntry();
    // Stored first, so that the adapter can read the role while it reports it.
    sdkConfClass::setRoleBasicInfo(roleBasicInfo);
    adapter().sendRoleInfo();
    localAccountFile::addServer(sdkConfClass::getSID());
    adapter().sendServerID(sdkConfClass::getServerZoneId());
}

void setProtocalVisible(bool isVisible) {
    if (!sdkConfClass::isOfficialBuild()) return;
    accountView::setUserProtocol(isVisible);
}

void payCall(PayRequest request) {
    sdkConfClass::setRoleBasicInfo(std::move(request.roleBasicInfo));
    sdkConfClass::setRechargeInfo(std::move(request.rechargeInfo));
    // The listeners are in place before the adapter starts, so even an answer given during `pay`
    // finds them. The earlier-order listener is replaced only if the request brings one.
    paymentListener = std::move(request.payOnComplete);
    if (request.onEarlierOrder) earlierOrderListener = std::move(request.onEarlierOrder);
    adapter().pay();
}

void checkOrder(PaymentCallback onComplete) {
    paymentListener = earlierOrderListener = std::move(onComplete);
    adapter().checkOrder();
}

void spLoginPay(const StatisticReport& report) {
    adapter().spLoginPay(report);
}

void register_(const std::string& uid) {
    adapter().register_(uid);
}

void logout() {
    // Called through a copy, so the handler may register another one while it runs. Without a
    // handler nothing happens.
    if (const auto handler = logoutHandler) handler();
}

void payOnComplete(const PaymentResult& result) {
    deliver(paymentListener, result);
}

void earlierOrderOnComplete(const PaymentResult& result) {
    deliver(earlierOrderListener, result);
}

std::optional<RealNameOperations> register_anti() {
    if (!adapter().offersRealName()) return std::nullopt;
    return RealNameOperations{[] { adapter().register_({}); }, [] { adapter().anti(); }};
}

}  // namespace sdkFunc
