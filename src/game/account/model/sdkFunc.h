#pragma once

#include <functional>

#include "game/account/model/accountRecord.h"
#include "game/account/model/routeData.h"

/// The game's only road to the account system and the build's channel.
namespace sdkFunc {

struct AccountState {
    std::string UID;
    int serverState = 1;
    UpdateState isUpdate = UpdateState::current;
    double version = 0;
    std::string showVersion;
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

/// Shows or removes the user-agreement strip.
void setProtocalVisible(bool isVisible);

}  // namespace sdkFunc
