#pragma once

#include "base/json.h"
#include "base/record.h"

/// A record field that arrives either as a table or as the JSON text of one.
template <class T>
struct JsonText : T {
    using T::T;
    JsonText(T content) : T(std::move(content)) {}
};

template <class T>
void fromValue(const Value& value, JsonText<T>& target) {
    record::merge(static_cast<T&>(target), value.isText() ? json::decode(value.asText()).value_or(Value()) : value);
}

template <class T>
Value toValue(const JsonText<T>& source) {
    return record::write(static_cast<const T&>(source));
}
