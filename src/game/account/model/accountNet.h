#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/value.h"
#include "platform/http.h"

/// The road to the account, payment and tracking services: plain form posts, apart from the game server's.
namespace accountNet {

/// In the order of sending. A field with an absent value is left out.
using Form = std::vector<std::pair<std::string, Value>>;

/// "a=1&b=2", with the values as they stand: the services expect no percent-encoding.
std::string sumEncode(const Form& fields);

/// What the payment service asks to be told of a form; the other services are sent no header.
inline const http::Headers formContent{{"Content-Type", "application/x-www-form-urlencoded"}};

void post(const std::string& url, const Form& fields, http::Completion completion, http::Headers headers = {});

/// A payment or token service's answer.
struct Answer {
    bool isNetworkError = false;
    /// Only a whole number is a verdict.
    std::optional<int> errCode;
    Value fields;
};

/// Posts behind the spinner, which is gone when `onAnswer` runs.
void ask(const std::string& url, const Form& fields, std::function<void(const Answer&)> onAnswer,
         http::Headers headers = {});

struct Request {
    int actionId = 0;
    Form data;
    /// The listeners show the failures themselves, in place of the standard alerts.
    bool isDefErrAlert = false;
    std::function<void(const Value& reply)> successListener;
    std::function<void(const Value& reply)> failListener;
    std::function<void()> netErrorListener;
};

/// An action of the account service, behind the spinner. An answer that is no JSON object counts as a network error.
void networkRequest(const Request& request);

/// For tests: takes the place of HTTP. An empty one brings HTTP back.
void setTransport(std::function<void(http::Request, http::Completion)> transport);

}  // namespace accountNet
