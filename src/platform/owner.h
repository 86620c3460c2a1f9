#pragma once

#include <memory>
#include <utility>

#include "base/shared.h"

namespace display {
class DisplayObject;
}

/// The display object on whose behalf something runs later. Once it is removed, that something no longer runs.
/// Made from any display handle or from `this`. An owner made from nothing lives for ever.
class Owner {
public:
    Owner() = default;
    Owner(display::DisplayObject* object);
    template <class T>
    Owner(const Shared<T>& object) : Owner(object.get()) {}

    bool isAlive() const;
    /// Keeps the object in memory while its callback runs, even if the callback removes it.
    std::shared_ptr<display::DisplayObject> hold() const { return object_.lock(); }

private:
    std::weak_ptr<display::DisplayObject> object_;
    bool isSet_ = false;
};

/// For the work of models, which belongs to no screen.
inline const Owner noOwner;

/// Wraps a callback, such as that of a request, so that it does nothing once `owner` is removed.
template <class Callback>
auto owned(Owner owner, Callback callback) {
    return [ owner = std::move(owner), callback = std::move(callback) ]<class... Arguments>(
        Arguments && ... arguments) mutable requires std::invocable<Callback&, Arguments...> {
        const auto held = owner.hold();
        if (owner.isAlive()) callback(std::forward<Arguments>(arguments)...);
    };
}
