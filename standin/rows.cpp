/*
 * Treats a list of records as a small table that is searched by example. `matches` alone decides
 * whether a record fits a pattern, so the look-ups, `ensureRow` and `removeRows` agree on what
 * counts as the same record. The other functions fill, copy or unpack the fields of one record.
 */
#include "standin/rows.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/json.h"
#include "standin/game.h"

namespace standin {

// Values of one kind must be equal. Across kinds, one side must be text and the record's own value
// must read as a number: an own 105 matches a wanted "105", but not "0105". An empty pattern
// matches every record.
bool matches(const Value& record, const Value& pattern) {
    return std::ranges::all_of(pattern.fields(), [&](const auto& field) {
        const Value& own = record[field.first];
        const Value& wanted = field.second;
        if (own.kind() == wanted.kind()) return own == wanted;
        return (own.isText() || wanted.isText()) && own.toNumber() && own.asText() == wanted.asText();
    });
}

const Value* findRow(const Value& rows, const Value& pattern) {
    const auto found = std::ranges::find_if(rows.items(), [&](const Value& row) { return matches(row, pattern); });
    return found == rows.items().end() ? nullptr : &*found;
}

// The cast is sound because the list came in as non-const.
Value* findRow(Value& rows, const Value& pattern) {
    return const_cast<Value*>(findRow(std::as_const(rows), pattern));
}

Value& requireRow(Value& rows, const Value& pattern, std::string info) {
    Value* row = findRow(rows, pattern);
    if (!row) refuse(std::move(info));
    return *row;
}

Value& ensureRow(Value& rows, const Value& pattern) {
    if (Value* row = findRow(rows, pattern)) return *row;
    return rows.editItems().emplace_back(pattern);
}

void removeRows(Value& rows, const Value& pattern) {
    std::erase_if(rows.editItems(), [&](const Value& row) { return matches(row, pattern); });
}

void add(Value& number, double amount) {
    number = number.asNumber() + amount;
}

int above(int number) {
    return number == std::numeric_limits<int>::max() ? number : number + 1;
}

void setDefault(Value& field, Value fallback) {
    if (field.isAbsent()) field = std::move(fallback);
}

void merge(Value& record, const Value& fields) {
    for (const auto& [name, value] : fields.fields()) record[name] = value;
}

Value pick(const Value& record, std::initializer_list<std::string_view> names) {
    Value picked = Value::map();
    for (const auto name : names) picked[name] = record[name];
    return picked;
}

// Text that is not valid JSON gives an absent value instead of an error.
Value decoded(const Value& field) {
    return field.isText() ? json::decode(field.asText()).value_or(Value()) : field;
}

}  // namespace standin
