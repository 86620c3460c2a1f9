#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/value.h"

// Lists of records. A pattern such as {{"Position", 105}} matches a record that has all of its fields. Values are
// compared by their text, because the development wire sends numbers as texts.
// A pointer or reference into a list is good until the list gains or loses a record.
namespace standin {

bool matches(const Value& record, const Value& pattern);

Value* findRow(Value& rows, const Value& pattern);
const Value* findRow(const Value& rows, const Value& pattern);
/// Refuses the request when no record matches.
Value& requireRow(Value& rows, const Value& pattern, std::string info = "数据不存在");
/// The matching record; when there is none, the pattern is appended as a new one.
Value& ensureRow(Value& rows, const Value& pattern);
void removeRows(Value& rows, const Value& pattern);

/// Adds to a number; an absent one counts as 0.
void add(Value& number, double amount);
/// The level or count after one that a save holds, or that one itself at the top of an `int`: a look-up of the
/// level after the top then finds none, as beyond any other last level.
int above(int number);
void setDefault(Value& field, Value fallback);
/// Copies every field of `fields` into `record`.
void merge(Value& record, const Value& fields);
/// A record with only the named fields of another.
Value pick(const Value& record, std::initializer_list<std::string_view> names);
/// What a field holds as JSON text; any other value as it is.
Value decoded(const Value& field);

}  // namespace standin
