#include "game/account/model/accountNet.h"

#include <charconv>

#include "base/json.h"
#include "base/percent.h"
#include "game/account/model/accountView.h"
#include "game/account/model/sdkConfClass.h"

namespace accountNet {
namespace {

std::function<void(http::Request, http::Completion)> replacedTransport;

/// A whole number, or a text that spells one and nothing else: "0.5", " 0 " and 1e99 are no verdict.
std::optional<int> verdictOf(const Value& code) {
    if (code.isNumber()) {
        const double number = code.asNumber();
        if (!(number >= -1e9 && number <= 1e9)) return std::nullopt;
        const auto whole = static_cast<int>(number);
        return whole == number ? std::optional(whole) : std::nullopt;
    }
    if (!code.isText()) return std::nullopt;
    const std::string text = code.asText();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? std::optional(number)
                                                                                     : std::nullopt;
}

void reportNetworkError(const Request& request) {
    if (!request.isDefErrAlert) {
        accountView::alert({.str = "网络连接失败, 请重新连接", .okListener = [request] { networkRequest(request); }});
    }
    if (request.netErrorListener) request.netErrorListener();
}

void handleReply(const Request& request, const Value& reply) {
    if (reply["Stat"].toNumber() == 0) {
        if (request.successListener) request.successListener(reply);
        return;
    }
    if (!request.isDefErrAlert) accountView::alert({.str = reply["Info"].asText(), .isEnter = true});
    if (request.failListener) request.failListener(reply);
}

}  // namespace

std::string sumEncode(const Form& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!value.isAbsent()) text += (text.empty() ? "" : "&") + name + "=" + value.asText();
    }
    return text;
}

void post(const std::string& url, const Form& fields, http::Completion completion, http::Headers headers) {
    http::Request request{
        .method = http::Method::post, .url = url, .headers = std::move(headers), .body = sumEncode(fields)};
    if (replacedTransport) return replacedTransport(std::move(request), std::move(completion));
    http::send(std::move(request), std::move(completion));
}

void ask(const std::string& url, const Form& fields, std::function<void(const Answer&)> onAnswer,
         http::Headers headers) {
    accountView::setLoading(true);
    const auto onResponse = [onAnswer = std::move(onAnswer)](const http::Response& response) {
        accountView::setLoading(false);
        if (response.isError) return onAnswer({.isNetworkError = true});
        const Value reply = json::decode(response.body).value_or(Value());
        onAnswer({.errCode = verdictOf(reply["errCode"]), .fields = reply});
    };
    post(url, fields, onResponse, std::move(headers));
}

void networkRequest(const Request& request) {
    Form fields{{"ActionId", request.actionId}};
    fields.insert(fields.end(), request.data.begin(), request.data.end());
    fields.emplace_back("Sign", "");

    ask(sdkConfClass::getUsercenter(), {{"d", percent::encode(sumEncode(fields))}}, [request](const Answer& answer) {
        // A proxy's error page or an empty body is a network's failure too, with the same way to try again.
        if (answer.isNetworkError || !answer.fields.isMap()) return reportNetworkError(request);
        handleReply(request, answer.fields);
    });
}

void setTransport(std::function<void(http::Request, http::Completion)> transport) {
    replacedTransport = std::move(transport);
}

}  // namespace accountNet
