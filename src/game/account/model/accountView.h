#pragma once

#include <functional>
#include <string>

#include "core/hooks.h"
#include "game/account/model/accountRecord.h"

/// What the account system's model asks of its screens (`accountTools`, `accountUi`), which answer each.
namespace accountView {

/// The one spinner, which blocks all touches.
inline Hook<void(bool shown)> setLoading;

struct AlertOptions {
    std::string str;
    /// Only an OK button.
    bool isEnter = false;
    std::function<void()> okListener;
};
inline Hook<void(AlertOptions options)> alert;
/// A toast.
inline Hook<void(std::string text)> stateInfo;

/// Makes the layer that holds the account screens for the whole run, and warns of test switches left on.
inline Hook<void()> createEntry;
inline Hook<void()> hideEntry;
/// Hears of every way into an account: login, registration, password change, binding, quick start and channel login.
inline Hook<void(std::function<void(const AccountRecord&)> listener)> addLoginListener;
/// The scene between the account and the game, which calls back once it is shown.
inline Hook<void(std::function<void()> loginCallback)> passThrough;
/// The strip of the user agreement; there is at most one.
inline Hook<void(bool shown)> setUserProtocol;

}  // namespace accountView
