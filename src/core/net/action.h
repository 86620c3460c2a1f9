#pragma once

#include <functional>
#include <type_traits>

#include "core/net/netProtocol.h"
#include "core/net/policy.h"

/// A game-server action, declared once by the feature that sends it, in its `model/actions.h`: the id, the request's
/// record, the reply's record and how the request road treats it. Screens never send; they call their model, which
/// sends through the declaration:
///
///     struct PositionRequest {
///         int Position = 0;
///     };
///     RECORD(PositionRequest, Position)
///
///     namespace cityActions {
///     inline constexpr net::Action<PositionRequest, UpgradeStartedReply> upgrade{10102, {.alsoPush = true}};
///     inline constexpr net::Action<CheckUpgradeRequest, UpgradeEndedReply> checkUpgrade{
///         10106, {.loading = net::Loading::none, .alsoPush = true}};
///     inline constexpr net::Action<> refreshAmounts{10052};
///     }
///
///     cityActions::upgrade.send({.Position = 105}, [=](const UpgradeStartedReply& reply) { ... });
namespace net {

/// The request of an action that sends nothing but what the road adds (`Rid`, `Sid`, `ver`).
struct NoParams {};
RECORD(NoParams)

/// Sends `params`, a written record, with `Rid` added, under `policy`. The typed `Action::send` is the way in.
void sendWithPolicy(int actionId, const Policy& policy, Value params, netProtocol::Callback<Value> onReply,
                    std::function<void()> onUnanswered);

/// The reply of an action whose fields depend on its status, which the caller reads as it stands.
using RawReply = Value;

template <class Answer>
Answer decodeReply(const Value& value) {
    if constexpr (std::is_same_v<Answer, RawReply>) {
        return value;
    } else {
        return readReply<Answer>(value);
    }
}

template <class Request = NoParams, class Answer = Reply>
struct Action {
    using RequestType = Request;
    using ReplyType = Answer;

    int id = 0;
    Policy policy{};

    /// `onSuccess` runs for status 0. Otherwise `onRefusal` runs, or the reply's `Info` is shown when none is given.
    /// `onUnanswered` runs instead when the server drops the request (999) or a silent action is lost.
    void send(const Request& request = {}, netProtocol::Callback<Answer> onSuccess = {},
              netProtocol::Callback<Answer> onRefusal = {}, std::function<void()> onUnanswered = {}) const {
        auto onReply = [onSuccess = std::move(onSuccess), onRefusal = std::move(onRefusal)](const Value& value) {
            const Answer reply = readReply<Answer>(value);
            if (reply.ok()) {
                if (onSuccess) onSuccess(reply);
            } else if (onRefusal) {
                onRefusal(reply);
            } else {
                netProtocol::showRefusal(reply);
            }
        };
        sendWithPolicy(id, policy, record::write(request), std::move(onReply), std::move(onUnanswered));
    }

    /// Hands over every reply, whatever its status, for the few callers that read a refusal's own fields.
    void exchange(const Request& request, netProtocol::Callback<Answer> onReply,
                  std::function<void()> onUnanswered = {}) const {
        sendWithPolicy(
            id, policy, record::write(request),
            [onReply = std::move(onReply)](const Value& value) { onReply(decodeReply<Answer>(value)); },
            std::move(onUnanswered));
    }
};

}  // namespace net
