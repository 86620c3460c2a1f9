/*
 * Takes a request down the first of three roads that fits: a canned reply, the replacement
 * transport, or an HTTP POST in the wire form current at the call. The body is handed back
 * undecoded; reading it is left to the listener.
 */
#include "core/net/netModule.h"

#include "core/buildSettings.h"
#include "core/hooks.h"
#include "core/net/wire.h"
#include "core/runtime/runtime.h"
#include "platform/http.h"

namespace netModule {
namespace {

std::function<void(const Value&, Listener)> replacement;

}  // namespace

void request(const Value& data, Listener listener) {
    const auto& settings = buildSettings();
    // Tested before the replacement, so a `test` request gets its canned reply even when a
    // transport is set.
    if (!settings.BUILDVER && data["test"].asBool()) return listener({.response = hooks.cannedReply(data)});
    if (replacement) return replacement(data, std::move(listener));

    const auto form = wire::currentForm();
    http::Request post{
        .method = http::Method::post,
        .url = runtime::httpUrl.empty() ? hooks.serverAddress().http : runtime::httpUrl,
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept-Language", "zh-CN"}},
        .body = wire::encodeRequest(form, data),
        .timeout = 20s,
    };
    // Only plain requests go to the table server: all of them in a development build, the key
    // exchange alone in a release.
    if (settings.DOWNCONFIG && !wire::isEnciphered(form, data["actionId"].asInt())) {
        post.url = settings.tableServer;
        post.timeout = 60s;
    }
    http::send(std::move(post), [listener = std::move(listener)](const http::Response& response) {
        listener({.isError = response.isError, .response = response.body});
    });
}

void setTransport(std::function<void(const Value&, Listener)> transport) {
    replacement = std::move(transport);
}

}  // namespace netModule
