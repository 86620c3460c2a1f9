#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "core/net/policy.h"
#include "core/net/reply.h"

/// The request road under the declared actions of `core/net/action.h`, which is how a feature sends. A request sent
/// by bare id here (only development tools do) takes the usual policy: the masked loading view, a retry when lost.
/// Parameters are numbers, texts and booleans; a structure travels as JSON text in one of them.
///
/// The request road shows the loading view, offers to retry what the network lost, drops replies of an earlier login,
/// and after the callback applies the common reply fields (resources, stamina, buffs, skills) and runs the reply hooks.
namespace netProtocol {

template <class R>
using Callback = std::function<void(const std::type_identity_t<R>&)>;

/// Sends exactly these parameters and hands over the reply, whatever its status. `onUnanswered` runs instead when the
/// server drops the request (999) or a silent action is lost; it is for clearing an in-flight mark.
void action(int actionId, Value params, Callback<Value> onReply, std::function<void()> onUnanswered = {});

/// The same with the role's `Rid` added.
void roleAction(int actionId, Value params, Callback<Value> onReply, std::function<void()> onUnanswered = {});

/// Shows the reply's `Info` as a prompt.
void showRefusal(const Reply& reply);

/// An `onRefusal` for a request that fails in silence.
inline void ignoreRefusal(const Reply&) {}

/// A request by bare id, as `net::Action::send` makes one: adds `Rid`, calls `onSuccess` for status 0, and otherwise
/// shows `Info`, or calls `onRefusal` instead when one is given.
template <class R = Reply>
void request(int actionId, Value params = {}, Callback<R> onSuccess = {}, Callback<R> onRefusal = {},
             std::function<void()> onUnanswered = {}) {
    auto onReply = [onSuccess = std::move(onSuccess), onRefusal = std::move(onRefusal)](const Value& value) {
        const R reply = readReply<R>(value);
        if (reply.ok()) {
            if (onSuccess) onSuccess(reply);
        } else if (onRefusal) {
            onRefusal(reply);
        } else {
            showRefusal(reply);
        }
    };
    roleAction(actionId, std::move(params), std::move(onReply), std::move(onUnanswered));
}

/// The road of an action declared `throttled` (the world map's area fetch): while such a request of the last 4 s is
/// unanswered the next waits 3 s, and only the newest waiting one is sent.
void sendThrottled(int actionId, Value params, Callback<Value> onReply, std::function<void()> onUnanswered,
                   const net::Policy& policy);

}  // namespace netProtocol
