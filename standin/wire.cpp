/*
 * Turns the texts of the wire into values and back. The key exchange hashes a shared secret into
 * the session key, which then deciphers requests and enciphers replies. A reply is written as
 * JSON, compressed, enciphered and put into base64, and the peer has to undo these steps in
 * reverse. Without a key, or outside a release, texts leave as plain JSON.
 */
#include "standin/wire.h"

#include <algorithm>

#include "base/base64.h"
#include "base/crypto.h"
#include "base/digest.h"
#include "base/gzip.h"
#include "base/json.h"
#include "base/percent.h"
#include "base/rc4.h"

namespace standin::wire {

Value parseFields(std::string_view text) {
    Value fields = Value::map();
    while (!text.empty()) {
        const auto field = text.substr(0, text.find('&'));
        // Only the first '=' divides, so "a=b=c" gives "b=c" for `a`. A piece without one is
        // dropped, and a repeated name keeps its last value.
        if (const auto mark = field.find('='); mark != std::string_view::npos)
            fields[field.substr(0, mark)] = field.substr(mark + 1);
        // The last field has no '&' behind it, so the step is held to what is left.
        text.remove_prefix(std::min(text.size(), field.size() + 1));
    }
    return fields;
}

Value parseForm(std::string_view text) {
    Value fields = Value::map();
    for (const auto& [name, value] : percent::decodeForm(text)) fields[name] = value;
    return fields;
}

std::optional<Agreement> agreeOnKey(const std::string& clientPublicKey) {
    const auto own = crypto::generateKeyPair();
    const auto secret = crypto::sharedSecret(own.privateKey, base64::decode(clientPublicKey).value_or(""));
    if (!secret) return std::nullopt;
    return Agreement{.publicKey = base64::encode(own.publicKey), .sessionKey = digest::sha256(*secret)};
}

std::optional<Value> decipherRequest(const std::string& object, const std::string& key) {
    auto request = json::decode(rc4::crypt(key, urlBase64::decode(object).value_or("")));
    return request && request->isMap() ? request : std::nullopt;
}

std::string encodeReply(const Value& reply, const Key& key) {
    const auto text = json::encode(reply);
    // Compression comes first, as enciphered bytes hardly shrink.
    return key ? base64::encode(rc4::crypt(*key, gzip::compress(text))) : text;
}

std::string encodeKeyExchangeReply(const Value& reply, bool release) {
    const auto text = json::encode(reply);
    return release ? base64::encode(text) : text;
}

std::string encodePush(const Value& body, bool release) {
    const auto text = json::encode(body);
    return release ? base64::encode(gzip::compress(text)) : text;
}

}  // namespace standin::wire
