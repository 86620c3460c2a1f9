#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "core/net/pushMod.h"

namespace net {

/// A message that the server sends on the push channel unasked: its command id and the record its payload reads as.
/// A feature declares its pushes beside its actions, and names them wherever the id is needed:
///
///     inline constexpr net::Push<CityStatusPush> cityStatus{10111};
///     cityStatus.listen([](const CityStatusPush& push) { ... });
template <class Payload = Value>
struct Push {
    int id;

    /// Sets the one handler of this push, until the logout or `pushMod::removePushListner`. A payload that does not
    /// read is not handed over.
    void listen(std::function<void(const std::type_identity_t<Payload>&)> handler) const {
        pushMod::addPushListener<Payload>(id, std::move(handler));
    }
};

/// Sets a feature's handlers of the pushes that may come at any time to a logged-in player. It stands in the file of
/// the feature's model that applies them, at its foot, as an answer to a hook does:
///
///     const net::Heard heard{[] { cityStatus.listen(changeCityStatusPush); }};
///
/// `listenToAll` runs each of them when a login's HUD is built; the logout forgets the handlers.
struct Heard {
    explicit Heard(std::function<void()> listen);
};

void listenToAll();

}  // namespace net
