#pragma once

#include "base/record.h"

namespace loginMod {

/// Neither missing nor false; 0 is present.
inline bool isPresent(const Value& field) {
    return !field.isAbsent() && field != Value(false);
}

/// The target takes the field's value, or its default when the field is missing.
template <class T>
void copy(T& target, const Value& field) {
    target = record::read<T>(field);
}

/// The target keeps what it has when the field is missing.
template <class T>
void copyIfPresent(T& target, const Value& field) {
    if (isPresent(field)) copy(target, field);
}

/// Fills the runtime state from the `RoleData` of a login reply.
void applyLoginData(const Value& roleData);

}  // namespace loginMod
