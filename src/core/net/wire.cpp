#include "core/net/wire.h"

#include <fmt/format.h>

#include <map>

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

/// What a reply or push may hold once decoded, far above what any screen shows or any table keeps, so that a huge
/// answer costs no more than its bytes take to read. The list of every ordinary answer stays whole: the longest are
/// a few hundred (the world area's points, a chat channel, a bag, the rank lists), and the longest texts a few
/// kilobytes (the guide's record, a mail).
constexpr json::Bounds answerBounds{.items = 2000, .textBytes = 64 << 10};

/// The world boss's rankings come in any order and are sorted before their first places are kept, so the whole of a
/// server's players must arrive.
constexpr json::Bounds rankingBounds{.items = 100'000, .textBytes = answerBounds.textBytes};

/// The actions whose answers are bounded otherwise.
const std::map<int, json::Bounds> boundsByAction{
    {10040, {}},  // the design tables of the development tools, which come whole
    {12504, rankingBounds},
    {12507, rankingBounds},
};

json::Bounds boundsOf(int actionId) {
    const auto found = boundsByAction.find(actionId);
    return found == boundsByAction.end() ? answerBounds : found->second;
}

std::optional<Value> objectOf(std::optional<Value> value) {
    return value && value->isMap() ? std::move(value) : std::nullopt;
}

std::optional<Value> decodeObject(std::string_view text, const json::Bounds& bounds) {
    return objectOf(json::decode(text, bounds));
}

/// Decoded as it is inflated, so that a huge answer is never held whole.
std::optional<Value> decodeGzipped(std::string_view compressed, const json::Bounds& bounds) {
    json::Reader reader(bounds);
    if (!gzip::inflate(compressed, [&](std::string_view piece) { reader.feed(piece); })) return std::nullopt;
    return objectOf(std::move(reader).finish());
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
    const auto bounds = boundsOf(actionId);
    if (!form.release) return decodeObject(body, bounds);
    const auto bytes = base64::decode(body);
    if (!bytes) return std::nullopt;
    if (!isEnciphered(form, actionId)) return decodeObject(*bytes, bounds);
    return decodeGzipped(rc4::crypt(form.sessionKey, *bytes), bounds);
}

std::optional<Value> decodePush(const Form& form, std::string_view payload) {
    if (!form.release) return decodeObject(payload, answerBounds);
    const auto text = nativeBridge::gzipDecompress(payload);
    return text ? decodeObject(*text, answerBounds) : std::nullopt;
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
