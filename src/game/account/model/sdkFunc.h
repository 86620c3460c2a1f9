#pragma once

#include <functional>

#include "game/account/model/accountRecord.h"
#include "game/account/model/payment.h"
#include "game/account/model/routeData.h"

/// The game's only road to the account system and the build's channel. What a channel lacks does nothing.
namespace sdkFunc {

struct AccountState {
    std::string UID;
    int serverState = 1;
    UpdateState isUpdate = UpdateState::current;
    double version = 0;
    std::string showVersion;
};

struct PayRequest {
    RoleBasicInfo roleBasicInfo;
    RechargeInfo rechargeInfo;
    /// A payment that fails or is cancelled calls nothing.
    PaymentCallback payOnComplete;
    /// While an order is pending, a purchase only confirms that order. If it was for something else, this gets it, so
    /// it must assume nothing about what was bought. By default it is the listener of the last `checkOrder`.
    PaymentCallback onEarlierOrder;
};

/// Starts the channel layer, and with it the signing in.
void init();

/// Each has one slot, in which the latest handler stays.
void addLoginListener(std::function<void(const AccountRecord&)> handler);
void addLogoutListener(std::function<void()> handler);

/// Hides the account screens.
AccountState accountLoginSuccessCall();

/// Reports the role after each game login.
void roleLoginSuccessCall(const RoleBasicInfo& roleBasicInfo);
/// The logged-in role as it stands now, as the channels and the payment see it.
RoleBasicInfo loggedInRole();

/// Shows or removes the user-agreement strip of the official builds.
void setProtocalVisible(bool isVisible);

/// A result goes to the listener of the latest of these two calls.
void payCall(PayRequest request);
/// Offers to verify a store purchase that was paid but never confirmed.
void checkOrder(PaymentCallback onComplete);

void spLoginPay(const StatisticReport& report);
void register_(const std::string& uid);

// For the adapters and the account screens.

void logout();
/// Ignores a result that is not paid.
void payOnComplete(const PaymentResult& result);
void earlierOrderOnComplete(const PaymentResult& result);

struct RealNameOperations {
    std::function<void()> register_;
    std::function<void()> anti;
};
/// Nothing unless the channel has both real-name registration and the anti-addiction query.
std::optional<RealNameOperations> register_anti();

}  // namespace sdkFunc
