#pragma once

#include <cstdint>
#include <string>

#include "base/record.h"

/// How an account was entered. A password change and a binding count as a login.
enum class LoginKind { login = 1, registration = 2, channel = 4, quickStart = 5 };

struct AccountRecord {
    std::string Uid;
    std::string Account;
    std::string Password;  ///< In memory only.
    LoginKind stateIndex = LoginKind::login;
    std::string RoleId;  ///< Empty while the account has no role.
    std::string RoleName;
    std::string ServerId;
    int RoleStatus = 0;  ///< 0 while the account is bound to no server.
};
RECORD(AccountRecord, Uid, Account, Password, stateIndex, RoleId, RoleName, ServerId, RoleStatus)

/// The role as the channels see it.
struct RoleBasicInfo {
    std::string roleId;
    std::string roleName;
    int roleLv = 0;
    int roleVip = 0;
    std::int64_t roleGold = 0;
};
