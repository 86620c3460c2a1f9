#pragma once

#include <functional>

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

/// A feature reads its part of the login reply's `RoleData` with a line beside its records:
///
///     const loginMod::ReadsLoginData readsItems{loginMod::LoginStep::records, [](const Value& data) {
///         loginMod::copyIfPresent(runtime::data::TbItem, data["TbItemData"]);
///     }};
///
/// The role comes first, then every feature's records, then what is worked out from them or announced: the pets
/// announce themselves with an event, whose listeners may read any record. Within a step the order is free.
enum class LoginStep { role, records, derived };

/// What a table does when its field is missing from the reply.
enum class IfMissing { keep, reset };

struct ReadsLoginData {
    ReadsLoginData(LoginStep step, std::function<void(const Value& roleData)> reader);

    /// A table that one field of the reply fills: `{LoginStep::records, "TbItemData", runtime::data::TbItem}`.
    template <class T>
    ReadsLoginData(LoginStep step, const char* field, T& table, IfMissing ifMissing = IfMissing::keep)
        : ReadsLoginData(step, [field, &table, ifMissing](const Value& data) {
              if (ifMissing == IfMissing::reset) return copy(table, data[field]);
              copyIfPresent(table, data[field]);
          }) {}
};

/// Fills the runtime state from the `RoleData` of a login reply.
void applyLoginData(const Value& roleData);

/// A cache that the logout empties, declared beside the feature's records:
/// `const loginMod::ClearsAtLogout clearsMail{[] { runtime::mail = {}; }};`. The order is free.
struct ClearsAtLogout {
    explicit ClearsAtLogout(void (*clear)());
};

/// Empties every cache that a `ClearsAtLogout` names.
void clearAtLogout();

}  // namespace loginMod
