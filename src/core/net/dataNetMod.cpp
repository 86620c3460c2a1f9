#include "core/net/dataNetMod.h"

#include "base/fault.h"
#include "core/hooks.h"
#include "core/net/netModule.h"
#include "core/net/reply.h"
#include "core/net/wire.h"

int LOGINCOUNT = 0;

Reply readStatus(const Value& reply) {
    return {.Stat = reply["Stat"].asInt(replyStatus::UNKNOWN_ERROR), .Info = reply["Info"].asText()};
}

namespace dataNetMod {
namespace {

// A declared action (`core/net/action.h`) brings its own policy; what is sent by bare id takes the usual one unless
// it gives one of its own, as the development tools' table download does.
net::Policy policyOf(const Request& request) {
    return request.policy.value_or(net::Policy{});
}

void setLoadingViews(const net::Policy& policy, bool shown) {
    if (policy.loading == net::Loading::masked) hooks.setLoadingView(shown);
    if (policy.loading == net::Loading::unmasked) hooks.setNoMaskLoadingView(shown);
}

void giveUp(const Request& request) {
    if (request.onUnanswered) request.onUnanswered();
}

void deliver(const Request& request, int actionId, const Value& reply) {
    Exchange exchange{actionId, request.data, reply};
    exchange.snapshot = hooks.takeSnapshot(exchange);
    // A screen that fails must not keep the player's figures from being updated.
    if (request.callBackFunc) fault::guard("reply " + std::to_string(actionId), [&] { request.callBackFunc(reply); });
    if (policyOf(request).skipsReplyHooks) return;
    hooks.applyCommonFields(reply);
    hooks.afterReply(exchange);
}

void complete(const Request& request, const netModule::Completion& completion) {
    const int actionId = request.data["actionId"].asInt();
    const net::Policy policy = policyOf(request);
    setLoadingViews(policy, false);
    if (request.loginCount != LOGINCOUNT) return;

    if (completion.isError) {
        if (policy.silentWhenLost) return giveUp(request);
        return hooks.offerReconnect([request] { callFunc(request); });
    }

    const Value undecodable{{"Stat", replyStatus::SESSION_OVERDUE}, {"Info", "数据异常,请稍后重试!"}};
    const Value reply =
        wire::decodeReply(wire::currentForm(), actionId, completion.response, policy).value_or(undecodable);
    if (reply["Stat"] == Value(replyStatus::NORMAL_ERROR)) return giveUp(request);
    if (readStatus(reply).Stat == replyStatus::SESSION_OVERDUE) return hooks.offerRelogin();
    deliver(request, actionId, reply);
}

}  // namespace

void callFunc(Request request) {
    if (request.loginCount != LOGINCOUNT) return;
    setLoadingViews(policyOf(request), true);
    netModule::request(request.data, [request](const netModule::Completion& result) { complete(request, result); });
}

}  // namespace dataNetMod
