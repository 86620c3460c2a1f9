#pragma once

#include <functional>

#include "base/value.h"

/// The login generation. It rises before each login, and replies to an earlier one are dropped.
extern int LOGINCOUNT;

/// Carries a request to the server and its reply back. Features use netProtocol.
namespace dataNetMod {

struct Request {
    Value data;  ///< The parameters with `actionId`, `ver` and `Sid`.
    std::function<void(const Value& reply)> callBackFunc;
    std::function<void()> onUnanswered;
    int loginCount = LOGINCOUNT;
};

void callFunc(Request request);

}  // namespace dataNetMod
