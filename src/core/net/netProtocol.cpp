/*
 * Completes a request's parameters and passes it to dataNetMod, at once or through the throttle.
 * Each road ends in `send`, which adds what every request carries; `Rid` is added before that, by
 * the roads that need it. The throttle keeps one mark and one timer for all throttled actions
 * together, whatever their ids.
 */
#include "core/net/netProtocol.h"

#include "core/hooks.h"
#include "core/net/action.h"
#include "core/net/dataNetMod.h"
#include "core/runtime/runtime.h"
#include "platform/clock.h"
#include "platform/timer.h"

namespace netProtocol {
namespace {

constexpr std::int64_t throttlePatienceSeconds = 4;
constexpr Millis throttleDeferral = 3s;

// Cleared only by a reply. Its age is checked as well, so that a fetch whose reply never comes
// cannot hold back the later ones for good.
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
    send(actionId, std::move(params), std::move(onReply), std::move(onUnanswered));
}

void roleAction(int actionId, Value params, Callback<Value> onReply, std::function<void()> onUnanswered) {
    params["Rid"] = runtime::getRoleGuid();
    action(actionId, std::move(params), std::move(onReply), std::move(onUnanswered));
}

void showRefusal(const Reply& reply) {
    if (!reply.Info.empty()) hooks.prompt(reply.Info);
}

void sendThrottled(int actionId, Value params, Callback<Value> onReply, std::function<void()> onUnanswered,
                   const net::Policy& policy) {
    const auto markAnswered = [onReply](const Value& reply) {
        // Cleared before the callback, so that a fetch asked for from within it goes out at once.
        unansweredFetchSentAt.reset();
        if (onReply) onReply(reply);
    };
    // Holds copies, as it may run after this call has returned; the time is taken when it sends,
    // not when it was asked for.
    const auto fetch = [=] {
        unansweredFetchSentAt = deviceClock::now();
        send(actionId, params, markAnswered, onUnanswered, policy);
    };

    // Also needed when the new fetch goes at once, or the older one would still follow it.
    timer::cancel(deferredFetch);
    // With one sent at second 100 and unanswered, a call at 102 is set for 105; another at 103
    // replaces it and is set for 106. A call at 104 is sent at once.
    if (unansweredFetchSentAt && deviceClock::now() - *unansweredFetchSentAt < throttlePatienceSeconds) {
        deferredFetch = timer::after(noOwner, throttleDeferral, fetch);
    } else {
        fetch();
    }
}

}  // namespace netProtocol

void net::sendWithPolicy(int actionId, const Policy& policy, Value params, netProtocol::Callback<Value> onReply,
                         std::function<void()> onUnanswered) {
    if (!policy.withoutRole) params["Rid"] = runtime::getRoleGuid();
    if (policy.throttled) {
        return netProtocol::sendThrottled(actionId, std::move(params), std::move(onReply), std::move(onUnanswered),
                                          policy);
    }
    netProtocol::send(actionId, std::move(params), std::move(onReply), std::move(onUnanswered), policy);
}
