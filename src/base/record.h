#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/shared.h"
#include "base/value.h"

/// Maps structs to and from `Value`. After a struct, in its namespace, list the fields that travel:
///
///     RECORD(BagEntry, Id, ItemType, ItemId, Count)
///
/// A derived struct lists its own fields with `RECORD_EXTENDS(Derived, Base, ...)`.
/// A field may be a bool, number, enum, std::string, Value or record, or an optional, vector, array, Row or map
/// (keyed by text, number or enum) of those. A trailing underscore is not part of a field's name.
/// A type with a form of its own defines `void fromValue(const Value&, T&)` and `Value toValue(const T&)` beside it.
///
/// Reading never throws: a missing or ill-typed field keeps what it had, a number sent as text is a number, a map
/// serves as a list of its values, and a list as a map keyed from 1.
#define RECORD(Type, ...) RECORD_FIELDS(Type, , __VA_ARGS__)
#define RECORD_EXTENDS(Type, Base, ...) RECORD_FIELDS(Type, visitFields(static_cast<Base&>(self), visit), __VA_ARGS__)

#define RECORD_FIELDS(Type, inherited, ...)                                        \
    template <class Visit>                                                         \
    void visitFields([[maybe_unused]] Type& self, [[maybe_unused]] Visit& visit) { \
        inherited;                                                                 \
        __VA_OPT__(RECORD_RESCAN(RECORD_EACH(__VA_ARGS__)))                        \
    }
#define RECORD_EACH(field, ...) \
    visit(#field, self.field);  \
    __VA_OPT__(RECORD_AGAIN RECORD_PARENS(__VA_ARGS__))
#define RECORD_AGAIN() RECORD_EACH
#define RECORD_PARENS ()
#define RECORD_RESCAN(...) RECORD_RESCAN2(RECORD_RESCAN2(RECORD_RESCAN2(RECORD_RESCAN2(RECORD_RESCAN2(__VA_ARGS__)))))
#define RECORD_RESCAN2(...) RECORD_RESCAN1(RECORD_RESCAN1(RECORD_RESCAN1(RECORD_RESCAN1(__VA_ARGS__))))
#define RECORD_RESCAN1(...) RECORD_SAME(RECORD_SAME(RECORD_SAME(RECORD_SAME(RECORD_SAME(__VA_ARGS__)))))
#define RECORD_SAME(...) __VA_ARGS__

namespace record {

/// Overwrites what `value` holds, and keeps the rest of `target`.
template <class T>
void merge(T& target, const Value& value);

template <class T>
Value write(const T& source);

template <class T>
T read(const Value& value) {
    T result{};
    merge(result, value);
    return result;
}

namespace detail {

constexpr std::string_view wireName(std::string_view name) {
    return name.ends_with('_') ? name.substr(0, name.size() - 1) : name;
}

struct Reader {
    const Value& source;
    template <class T>
    void operator()(const char* name, T& field) {
        merge(field, source[wireName(name)]);
    }
};

struct Writer {
    /// Empty for all fields.
    std::string_view only;
    Value result = Value::map();
    template <class T>
    void operator()(const char* name, const T& field) {
        if (!only.empty() && only != wireName(name)) return;
        if (auto value = write(field); !value.isAbsent()) result[wireName(name)] = std::move(value);
    }
};

/// The items of a list, or the values of a map: by number where the keys are numbers.
std::vector<const Value*> itemsOf(const Value& value);

template <class T, template <class...> class Template>
constexpr bool is = false;
template <class... Arguments, template <class...> class Template>
constexpr bool is<Template<Arguments...>, Template> = true;

template <class T>
constexpr bool isArray = false;
template <class T, std::size_t size>
constexpr bool isArray<std::array<T, size>> = true;

template <class T>
concept HasOwnReader = requires(const Value& value, T& target) {
    fromValue(value, target);
};
template <class T>
concept HasOwnWriter = requires(const T& source) {
    toValue(source);
};

template <class T>
void mergeMap(T& target, const Value& value) {
    using Key = typename T::key_type;
    target.clear();
    for (const auto& [key, field] : value.fields()) {
        const bool usable = std::same_as<Key, std::string> || Value(key).toNumber();
        if (usable && !field.isAbsent()) merge(target[read<Key>(key)], field);
    }
    for (std::size_t index = 0; index < value.items().size(); ++index) {
        if (!value.at(index).isAbsent()) merge(target[read<Key>(index + 1)], value.at(index));
    }
}

template <class T>
void mergeContainer(T& target, const Value& value) {
    if constexpr (is<T, std::vector>) {
        target.clear();
        for (const Value* item : itemsOf(value)) target.push_back(read<typename T::value_type>(*item));
        if constexpr (is<typename T::value_type, Shared>) std::erase(target, nullptr);
    } else if constexpr (isArray<T>) {
        const auto items = itemsOf(value);
        for (std::size_t i = 0; i < target.size() && i < items.size(); ++i) merge(target[i], *items[i]);
    } else if constexpr (is<T, std::map>) {
        mergeMap(target, value);
    } else {
        Reader reader{value};
        visitFields(target, reader);
    }
}

template <class T>
bool fits(const Value& value) {
    if constexpr (HasOwnReader<T> || std::same_as<T, Value>) return true;
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) return value.toNumber().has_value();
    if constexpr (std::same_as<T, std::string>) return value.isText() || value.isNumber();
    return value.isList() || value.isMap();
}

}  // namespace detail

template <class T>
void merge(T& target, const Value& value) {
    if (value.isAbsent()) return;
    if constexpr (detail::HasOwnReader<T>) {
        fromValue(value, target);
    } else if constexpr (std::same_as<T, Value>) {
        target = value;
    } else if constexpr (std::same_as<T, std::string>) {
        target = value.asText(target);
    } else if constexpr (std::same_as<T, bool>) {
        target = value.asBool(target);
    } else if constexpr (std::is_floating_point_v<T>) {
        target = static_cast<T>(value.asNumber(target));
    } else if constexpr (std::is_integral_v<T> && sizeof(T) > sizeof(int)) {
        target = static_cast<T>(value.asInt64(static_cast<std::int64_t>(target)));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        target = static_cast<T>(value.asInt(static_cast<int>(target)));
    } else if constexpr (detail::is<T, std::optional>) {
        if (detail::fits<typename T::value_type>(value)) target = read<typename T::value_type>(value);
    } else if constexpr (detail::is<T, Shared>) {
        using Pointee = std::remove_cvref_t<decltype(*target)>;
        if (detail::fits<Pointee>(value)) target = makeRow(read<Pointee>(value));
    } else if (value.isList() || value.isMap()) {
        detail::mergeContainer(target, value);
    }
}

template <class T>
Value write(const T& source) {
    if constexpr (detail::HasOwnWriter<T>) {
        return toValue(source);
    } else if constexpr (detail::is<T, std::optional> || detail::is<T, Shared>) {
        return source ? write(*source) : Value();
    } else if constexpr (detail::is<T, std::vector> || detail::isArray<T>) {
        Value list = Value::list();
        for (const auto& item : source) list.push(write(item));
        return list;
    } else if constexpr (detail::is<T, std::map>) {
        Value map = Value::map();
        for (const auto& [key, field] : source) map[write(key).asText()] = write(field);
        return map;
    } else if constexpr (std::is_constructible_v<Value, const T&>) {
        return Value(source);
    } else {
        detail::Writer writer;
        visitFields(const_cast<T&>(source), writer);
        return std::move(writer.result);
    }
}

/// A field chosen by a name found in data; absent when the record has none of that name.
template <class T>
Value field(const T& source, std::string_view name) {
    detail::Writer writer{name};
    if (!name.empty()) visitFields(const_cast<T&>(source), writer);
    return writer.result.get(name);
}

template <class T>
void setField(T& target, std::string_view name, Value value) {
    merge(target, Value{{std::string(name), std::move(value)}});
}

}  // namespace record
