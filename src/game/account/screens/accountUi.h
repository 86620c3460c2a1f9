#pragma once

#include <functional>

#include "game/account/model/accountRecord.h"
#include "game/account/model/entryMode.h"
#include "game/account/screens/loginChoice.h"

/// The visible side of our own account system, as the facade and the adapters use it.
namespace accountUi {

/// Makes the layer that holds the account screens for the whole run.
void create();
void hide();

/// Hears of every way into an account: login, registration, password change, binding, quick start and channel login.
void addLoginListener(std::function<void(const AccountRecord&)> listener);

void login(EntryMode mode);
/// Signs in with the channel's user id, which the adapter has stored.
void thirdLogin();

void userCenterView(std::function<void()> onBack, std::function<void()> onSwitch);
void thirdUsercenterView(std::function<void()> onBack, std::function<void(LoginChoice)> onChannelLogin);

/// Warns of the test switches that were left on.
void addTestAlert();

/// There is at most one strip.
void showUserProtocol();
void cancelUserProtocol();

}  // namespace accountUi
