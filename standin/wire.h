#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/value.h"

// The server's side of the game wire.
namespace standin::wire {

/// The session's cipher key; the development wire has none.
using Key = std::optional<std::string>;

/// "a=1&b=2" as a map of texts, with no unescaping.
Value parseFields(std::string_view text);
/// The same with each value unescaped, as in a form or a query.
Value parseForm(std::string_view text);

struct Agreement {
    std::string publicKey;
    std::string sessionKey;
};

/// The answer to a key exchange; nothing for a public key that is not one.
std::optional<Agreement> agreeOnKey(const std::string& clientPublicKey);

/// The request inside the field `obj`; nothing when it does not decipher to a JSON object.
std::optional<Value> decipherRequest(const std::string& object, const std::string& key);

std::string encodeReply(const Value& reply, const Key& key);
std::string encodeKeyExchangeReply(const Value& reply, bool release);
std::string encodePush(const Value& body, bool release);

}  // namespace standin::wire
