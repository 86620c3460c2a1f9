#include "core/net/wire.h"

#include <fmt/format.h>

#include <optional>

#include "base/base64.h"
#include "base/gzip.h"
#include "base/json.h"
#include "base/percent.h"
#include "base/rc4.h"
#include "core/buildSettings.h"
#include "core/nativeBridge.h"
#include "core/net/bestPlaces.h"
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

/// What a reply or push may hold once decoded, and inflated on the way there.
struct AnswerLimits {
    json::Bounds bounds;
    std::size_t inflatedBytes = gzip::defaultOutputLimit;
    /// Rankings whose places come in any order keep their best before they are decoded.
    std::optional<bestPlaces::Ranking> ranking;
};

/// Far above what any screen shows or any table keeps, so that a huge answer costs no more than its bytes take to
/// read, two frames at most. The list of every ordinary answer stays whole: the longest are a few hundred (the world
/// area's points, a chat channel, a bag, the rank lists), and the longest texts a few kilobytes (the guide's record,
/// a mail). The whole answer is bounded too, as lists within lists, or many long texts, each within its own bounds
/// would still cost seconds: the login keeps about a thousand entries and some tens of kilobytes.
const AnswerLimits answerLimits{
    .bounds = {.items = 2000, .textBytes = 64 << 10, .entries = 100'000, .bytes = 1 << 20},
    .inflatedBytes = 16 << 20,
};

/// A ranking may bring the whole of a server's players, its places in any order: its best places, as many as a list
/// keeps, are picked from the text as it arrives, so that no other row is held or decoded, and what is left is bounded
/// as any answer. Its text may be twice an ordinary answer's: two lists of a hundred thousand rows of seven fields come
/// to about 19 MB.
constexpr std::size_t rankingInflatedBytes = 32 << 20;

AnswerLimits limitsOf(const net::Policy& policy) {
    if (policy.answerSize == net::AnswerSize::whole) return {};
    if (!policy.bestPlaces) return answerLimits;
    const auto& declared = *policy.bestPlaces;
    return {.bounds = answerLimits.bounds,
            .inflatedBytes = rankingInflatedBytes,
            .ranking = bestPlaces::Ranking{.lists = {declared.lists.begin(), declared.lists.end()},
                                           .placeKey = declared.placeKey,
                                           .kept = answerLimits.bounds.items,
                                           .bounds = answerLimits.bounds}};
}

std::optional<Value> objectOf(std::optional<Value> value) {
    return value && value->isMap() ? std::move(value) : std::nullopt;
}

std::optional<Value> decodeObject(std::string_view text, const json::Bounds& bounds) {
    return objectOf(json::decode(text, bounds));
}

/// Decoded as it is inflated, or as the whole text when `inflate` hands it on at once, so that a huge answer is never
/// held whole; a ranking's rows are picked on the way.
std::optional<Value> decodePieces(const AnswerLimits& limits,
                                  const std::function<bool(const bestPlaces::Picker::Sink&)>& inflate) {
    json::Reader reader(limits.bounds);
    const auto feed = [&](std::string_view piece) { reader.feed(piece); };
    if (!limits.ranking) {
        if (!inflate(feed)) return std::nullopt;
        return objectOf(std::move(reader).finish());
    }
    bestPlaces::Picker picker(*limits.ranking, feed);
    if (!inflate([&](std::string_view piece) { picker.feed(piece); }) || !picker.finish()) return std::nullopt;
    return objectOf(std::move(reader).finish());
}

std::optional<Value> decodeAnswer(std::string_view text, const AnswerLimits& limits) {
    if (!limits.ranking) return decodeObject(text, limits.bounds);
    return decodePieces(limits, [&](const auto& take) {
        take(text);
        return true;
    });
}

std::optional<Value> decodeGzipped(std::string_view compressed, const AnswerLimits& limits) {
    return decodePieces(limits,
                        [&](const auto& take) { return gzip::inflate(compressed, take, limits.inflatedBytes); });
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

std::optional<Value> decodeReply(const Form& form, int actionId, std::string_view body, const net::Policy& policy) {
    const auto limits = limitsOf(policy);
    if (!form.release) return decodeAnswer(body, limits);
    const auto bytes = base64::decode(body);
    if (!bytes) return std::nullopt;
    if (!isEnciphered(form, actionId)) return decodeAnswer(*bytes, limits);
    return decodeGzipped(rc4::crypt(form.sessionKey, *bytes), limits);
}

std::optional<Value> decodePush(const Form& form, std::string_view payload) {
    if (!form.release) return decodeObject(payload, answerLimits.bounds);
    const auto text = nativeBridge::gzipDecompress(payload, answerLimits.inflatedBytes);
    return text ? decodeObject(*text, answerLimits.bounds) : std::nullopt;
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
