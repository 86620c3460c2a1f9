#pragma once

#include <functional>
#include <optional>

#include "base/value.h"
#include "core/net/policy.h"

/// The login generation. It rises before each login, and replies to an earlier one are dropped.
extern int LOGINCOUNT;

/// Carries a request to the server and its reply back. Features use netProtocol.
namespace dataNetMod {

struct Request {
    Value data;  ///< The parameters with `actionId`, `ver` and `Sid`.
    std::function<void(const Value& reply)> callBackFunc;
    std::function<void()> onUnanswered;
    int loginCount = LOGINCOUNT;
    /// The declared policy; without one, the usual policy.
    std::optional<net::Policy> policy;
};

void callFunc(Request request);

}  // namespace dataNetMod
