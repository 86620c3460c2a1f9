#pragma once

#include <functional>
#include <string>

#include "base/value.h"
#include "core/hooks.h"
#include "game/account/model/accountRecord.h"

/// The session with the selected game server. The account and the server themselves are in `sdkConfClass`.
namespace loginMod {

/// Each of the three requests shows the server's reason for a refusal, and then calls `onFailure`.
using Failure = std::function<void()>;

/// Starts an attempt to log in: replies to the requests of an earlier one are dropped.
void beginAttempt();

/// Runs the key exchange, and then `next`.
void createSession(std::function<void()> next, Failure onFailure);
void loginRequest(Failure onFailure);
void createRoleRequest(Failure onFailure);

/// Fills the runtime state from a login or role-creation reply, and starts the features and the push channel.
void handleLogin(const Value& reply);

/// Stops all that a login started and forgets the session. The account stays signed in, and the scene stays.
void handleLogout();
/// Cancels every running tween, in the logout, after the timers. The HUD answers it.
inline Hook<void()> cancelAllTweens;

/// Logs out, and in again with the same account and server.
void relogin();

bool judgeHaveRole();

/// Whether the id is the selected server's, or that of a server merged into it.
bool judgeServerHaveRole(const std::string& serverId);

}  // namespace loginMod
