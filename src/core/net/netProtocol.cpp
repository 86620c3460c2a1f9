#include "core/net/netProtocol.h"

#include "core/hooks.h"
#include "core/net/action.h"
#include "core/net/dataNetMod.h"
#include "core/runtime/runtime.h"
#include "platform/clock.h"
#include "platform/timer.h"

namespace netProtocol {
namespace {

constexpr int areaFetchAction = 10701;
constexpr std::int64_t areaFetchPatienceSeconds = 4;
constexpr Millis areaFetchDeferral = 3s;

std::optional<std::int64_t> unansweredFetchSentAt;
timer::Handle deferredFetch;

void send(int actionId, Value params, Callback<Value> onReply, std::function<void()> onUnanswered,
          std::optional<net::Policy> policy = {}) {
    params["actionId"] = actionId;
    params["ver"] = hooks.clientVersion();
    if (!runtime::sessionId.empty()) params["Sid"] = runtime::sessionId;
    dataNetMod::callFunc({.data = std::move(params),
                          .callBackFunc = std::move(onReply),
                          .onUnanswered = std::move(onUnanswered),
                          .policy = policy});
}

}  // namespace

void action(int actionId, Value params, Callback<Value> onReply, std::function<void()> onUnanswered) {
    if (actionId == areaFetchAction) return action10701(std::move(params), std::move(onReply), std::move(onUnanswered));
    send(actionId, std::move(params), std::move(onReply), std::move(onUnanswered));
}

void roleAction(int actionId, Value params, Callback<Value> onReply, std::function<void()> onUnanswered) {
    params["Rid"] = runtime::getRoleGuid();
    action(actionId, std::move(params), std::move(onReply), std::move(onUnanswered));
}

void showRefusal(const Reply& reply) {
    if (!reply.Info.empty()) hooks.prompt(reply.Info);
}

void action10701(Value params, Callback<Value> onReply, std::function<void()> onUnanswered,
                 std::optional<net::Policy> policy) {
    const auto markAnswered = [onReply](const Value& reply) {
        unansweredFetchSentAt.reset();
        if (onReply) onReply(reply);
    };
    const auto fetch = [=] {
        unansweredFetchSentAt = deviceClock::now();
        send(areaFetchAction, params, markAnswered, onUnanswered, policy);
    };

    timer::cancel(deferredFetch);
    if (unansweredFetchSentAt && deviceClock::now() - *unansweredFetchSentAt < areaFetchPatienceSeconds) {
        deferredFetch = timer::after(noOwner, areaFetchDeferral, fetch);
    } else {
        fetch();
    }
}

}  // namespace netProtocol

void net::sendWithPolicy(int actionId, const Policy& policy, Value params, netProtocol::Callback<Value> onReply,
                         std::function<void()> onUnanswered) {
    if (!policy.withoutRole) params["Rid"] = runtime::getRoleGuid();
    if (actionId == netProtocol::areaFetchAction) {
        return netProtocol::action10701(std::move(params), std::move(onReply), std::move(onUnanswered), policy);
    }
    netProtocol::send(actionId, std::move(params), std::move(onReply), std::move(onUnanswered), policy);
}
