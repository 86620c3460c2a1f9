#pragma once

#include <functional>

#include "game/account/model/accountRecord.h"
#include "game/account/model/localAccountFile.h"

using AccountCallback = std::function<void(const AccountRecord&)>;

/// Every request to the account service. A success updates `sdkConfClass` and the saved accounts before its callback
/// runs; a failure is shown to the player and changes nothing.
namespace accountData {

struct Credentials {
    std::string account;
    std::string password;
};

/// What travels in place of the password.
std::string passwordDigest(const Credentials& credentials);

/// Fetches the route data and selects its first server. A build that keeps accounts then has their list too.
void getServerList(std::function<void()> onArrival);

void loginFunc(const Credentials& credentials, AccountCallback onSuccess, std::function<void()> onFailure = {});
void registerFunc(const Credentials& credentials, AccountCallback onSuccess);
void modifyPwd(const Credentials& old, const std::string& newPassword, AccountCallback onSuccess);
void accountBinding(const Credentials& guest, const Credentials& bound, AccountCallback onSuccess);
/// Signs in with the user id that the channel adapter has stored.
void thirdPlatformLogin(AccountCallback onSuccess);
void quickStartFunc(AccountCallback onSuccess);
/// Drops the account from this device.
void disableAccount(const std::string& account, std::function<void()> onSuccess);

/// False only when the build keeps saved accounts and has none.
bool hasLocalAccount();
/// What the screens offer, newest first.
std::vector<SavedAccount> getAllAccount();

/// Reports the first start of this installation.
void applicationStartActive();

}  // namespace accountData
