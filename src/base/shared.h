#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace detail {
[[noreturn]] void throwEmpty(const std::type_info& type);
}

/// A shared pointer that throws, rather than crashes, when it is used while empty.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> pointer) : pointer_(std::move(pointer)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Shared(const Shared<U>& other) : pointer_(other.pointer()) {}
    /// From `this`, for objects that know their own handle.
    template <class U>
    requires std::convertible_to<U*, T*> && requires(U* object) { object->shared_from_this(); }
    Shared(U* object) : pointer_(object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr) {}

    T* operator->() const {
        if (!pointer_) detail::throwEmpty(typeid(T*));
        return pointer_.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return pointer_ != nullptr; }

    T* get() const { return pointer_.get(); }
    const std::shared_ptr<T>& pointer() const { return pointer_; }
    void reset() { pointer_.reset(); }

    /// The same object as a `U`, or empty when it is none.
    template <class U>
    Shared<U> as() const {
        return std::dynamic_pointer_cast<U>(pointer_);
    }

    template <class U>
    bool operator==(const Shared<U>& other) const {
        return get() == other.get();
    }
    bool operator==(std::nullptr_t) const { return !pointer_; }

private:
    std::shared_ptr<T> pointer_;
};

/// A pointer to something that lives elsewhere, such as a design row. It throws when it is used while empty. Given
/// an owner, it keeps that alive: a design row keeps the version of its table that it belongs to.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* pointer) : pointer_(pointer) {}
    Ref(std::shared_ptr<const void> owner, T* pointer)
        : pointer_(pointer), owner_(pointer ? std::move(owner) : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : pointer_(other.get()), owner_(other.owner()) {}

    T* operator->() const {
        if (!pointer_) detail::throwEmpty(typeid(T*));
        return pointer_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return pointer_ != nullptr; }
    T* get() const { return pointer_; }
    const std::shared_ptr<const void>& owner() const { return owner_; }
    bool operator==(const Ref& other) const { return pointer_ == other.pointer_; }

private:
    T* pointer_ = nullptr;
    std::shared_ptr<const void> owner_;
};

/// A record of the player's data. It is shared, so a screen may keep it while a reply replaces its list.
template <class T>
using Row = Shared<T>;

template <class T>
using Rows = std::vector<Row<T>>;

template <class T>
Row<T> makeRow(T record = {}) {
    return std::make_shared<T>(std::move(record));
}

/// The first row whose `field` equals `wanted`, or an empty one: `findRow(TbItem, &BagEntry::Id, id)`.
template <class T, class Owner, class Field, class Wanted>
Row<T> findRow(const Rows<T>& rows, Field Owner::*field, const Wanted& wanted) {
    for (const auto& row : rows) {
        if ((*row).*field == wanted) return row;
    }
    return {};
}

/// Removes every row whose `field` equals `wanted`, and tells whether there was any.
template <class T, class Owner, class Field, class Wanted>
bool eraseRows(Rows<T>& rows, Field Owner::*field, Wanted wanted) {
    return std::erase_if(rows, [&](const Row<T>& row) { return (*row).*field == wanted; }) > 0;
}

/// The item at a place counted from 1, as tables and the server count, or `fallback` when there is none.
template <class List>
typename List::value_type nth(const List& list, long long place, typename List::value_type fallback = {}) {
    return place >= 1 && std::cmp_less_equal(place, list.size()) ? list[place - 1] : fallback;
}
