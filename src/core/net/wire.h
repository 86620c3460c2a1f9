#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/value.h"
#include "core/net/policy.h"

/// The bytes of requests, replies and pushes.
namespace wire {

inline constexpr int keyExchangeAction = 9999;
inline constexpr int registrationCommand = 10080;
inline constexpr int heartbeatCommand = 0;

/// Release builds encipher and compress; development builds speak plain text.
struct Form {
    bool release = true;
    std::string sessionKey;
};

Form currentForm();

/// The key exchange never is, since there is no key yet.
bool isEnciphered(const Form& form, int actionId);

/// The body of the POST, from parameters that include `actionId` and `Sid`.
std::string encodeRequest(const Form& form, const Value& data);

/// Nothing unless the body decodes to a JSON object; the same for a push. The action's policy says how much of it is
/// decoded.
std::optional<Value> decodeReply(const Form& form, int actionId, std::string_view body, const net::Policy& policy = {});
std::optional<Value> decodePush(const Form& form, std::string_view payload);

std::string encodeRegistration(const Form& form, const std::string& roleId, const std::string& sessionId);
std::string encodeHeartbeat(const Form& form);

}  // namespace wire
