#pragma once

#include <string>

#include "base/value.h"

/// Answers the requests that carry `test` in a development build, so that a screen can be built before its action.
namespace cannedReplies {

/// The reply's JSON text. An action without a canned reply is refused.
std::string handle(const Value& request);

}  // namespace cannedReplies
