#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/owner.h"

/// The hub through which models tell open screens that the runtime data has changed. A model changes the data first
/// and dispatches afterwards; listeners run at once. The logout drops every listener.
///
///     eventManager::addEventListener(events::buildingLvUp, this, [this](const events::AtPosition& event) { ... });
///     eventManager::dispatchEvent(events::buildingLvUp, {.position = 105});
namespace eventManager {

struct NoPayload {};

/// A name of the closed set. The feature that dispatches an event declares it, with its payload, in its
/// `model/events.h`.
template <class Payload = NoPayload>
struct Event {
    std::string_view name;
};

struct Listener {
    std::uint64_t id = 0;
};

/// What makes a listener the same as another: the kind of its callback, and for a plain function the function.
struct ListenerKind {
    std::type_index type = typeid(void);
    std::uintptr_t function = 0;
    bool operator==(const ListenerKind&) const = default;
};

/// Throws "eventName no exist" for a name outside the set. A name holds a listener once: the same kind of callback
/// added again with the same owner gives the listener that is there.
Listener addByName(std::string_view name, Owner owner, ListenerKind kind,
                   std::function<void(const void* payload)> callback);
void dispatchByName(std::string_view name, const void* payload);

/// The callback takes nothing, the payload, or the payload and the event's name (a payload is a typed record, so the
/// name comes beside it rather than in it), and stops with its owner. Adding the same callback (the same lambda, or
/// the same function) with the same owner to a name a second time adds nothing: a dispatch calls it once.
template <class Payload, class Callback>
Listener addEventListener(Event<Payload> event, Owner owner, Callback callback) {
    ListenerKind kind{typeid(Callback)};
    if constexpr (std::is_pointer_v<Callback>) kind.function = reinterpret_cast<std::uintptr_t>(callback);
    return addByName(event.name, std::move(owner), kind,
                     [callback, name = event.name]([[maybe_unused]] const void* payload) mutable {
                         if constexpr (std::is_invocable_v<Callback&>) {
                             callback();
                         } else if constexpr (std::is_invocable_v<Callback&, const Payload&, std::string_view>) {
                             callback(*static_cast<const Payload*>(payload), name);
                         } else {
                             callback(*static_cast<const Payload*>(payload));
                         }
                     });
}

/// A listener that is removed during a dispatch is not called by it; nor is one that is added.
void removeEventListener(Listener listener);

template <class Payload>
void dispatchEvent(Event<Payload> event, const std::type_identity_t<Payload>& payload = {}) {
    dispatchByName(event.name, &payload);
}

void clean();

}  // namespace eventManager
