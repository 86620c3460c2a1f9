#include "core/net/wire.h"

#include <fmt/format.h>

#include "base/base64.h"
#include "base/gzip.h"
#include "base/json.h"
#include "base/percent.h"
#include "base/rc4.h"
#include "core/buildSettings.h"
#include "core/nativeBridge.h"
#include "core/runtime/runtime.h"

namespace wire {
namespace {

std::string plainFieldList(const Value& data) {
    std::string list;
    for (const auto& [name, field] : data.fields()) {
        if (field.isAbsent()) continue;
        if (!list.empty()) list += '&';
        list += name + '=' + (field.isText() ? field.asText() : json::encode(field));
    }
    return list;
}

std::string envelope(const Form& form, const Value& data, const Value& secret) {
    return fmt::format("actionId={}&sid={}&obj={}", data["actionId"].asText(), data["Sid"].asText(),
                       urlBase64::encode(rc4::crypt(form.sessionKey, json::encode(secret))));
}

std::optional<Value> decodeObject(const std::optional<std::string>& text) {
    auto value = text ? json::decode(*text) : std::nullopt;
    return value && value->isMap() ? value : std::nullopt;
}

}  // namespace

Form currentForm() {
    return {.release = buildSettings().BUILDVER, .sessionKey = runtime::SK};
}

bool isEnciphered(const Form& form, int actionId) {
    return form.release && actionId != keyExchangeAction;
}

std::string encodeRequest(const Form& form, const Value& data) {
    if (!isEnciphered(form, data["actionId"].asInt())) return "d=" + percent::encode(plainFieldList(data));
    Value secret = data;
    secret.erase("actionId");
    secret.erase("Sid");
    return "d=" + percent::encode(envelope(form, data, secret));
}

std::optional<Value> decodeReply(const Form& form, int actionId, std::string_view body) {
    if (!form.release) return decodeObject(std::string(body));
    const auto bytes = base64::decode(body);
    if (!bytes || !isEnciphered(form, actionId)) return decodeObject(bytes);
    return decodeObject(gzip::decompress(rc4::crypt(form.sessionKey, *bytes)));
}

std::optional<Value> decodePush(const Form& form, std::string_view payload) {
    return decodeObject(form.release ? nativeBridge::gzipDecompress(payload) : std::string(payload));
}

std::string encodeRegistration(const Form& form, const std::string& roleId, const std::string& sessionId) {
    const Value data{{"actionId", registrationCommand}, {"Rid", roleId}, {"Sid", sessionId}};
    return form.release ? envelope(form, data, data) : plainFieldList(data);
}

std::string encodeHeartbeat(const Form& form) {
    const auto list = plainFieldList({{"actionId", heartbeatCommand}, {"str", 0}});
    return form.release ? urlBase64::encode(list) : list;
}

}  // namespace wire
