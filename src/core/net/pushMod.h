#pragma once

#include <functional>
#include <type_traits>

#include "base/record.h"

/// The push channel of a logged-in player: registers, keeps alive, reconnects, and hands each push to its handler.
namespace pushMod {

/// Connects for the role that has just logged in.
void init();

/// Disconnects and forgets every handler.
void clean();

void setPushListener(int commandId, std::function<void(const Value&)> handler);

/// Sets the one handler of a command id, until the logout. A push that does not decode is not handed over.
///
///     pushMod::addPushListener<CityStatusPush>(10131, [](const CityStatusPush& push) { ... });
template <class Payload = Value>
void addPushListener(int commandId, std::function<void(const std::type_identity_t<Payload>&)> handler) {
    setPushListener(commandId,
                    [handler = std::move(handler)](const Value& payload) { handler(record::read<Payload>(payload)); });
}

void removePushListner(int commandId);

/// Hands a decoded payload to the handler of its id at once, letting what it throws pass where the channel would
/// record it: for the fuzzers, which look for what that would hide.
void deliver(int commandId, const Value& payload);

/// The handlers that are set, for finding leaks.
std::size_t listenerCount();

}  // namespace pushMod
