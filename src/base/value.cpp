/*
 * Stores a value as a kind and a union, in which a text, list or map is a heap object with a
 * single owner. The kind tells which union member is live, so copying, moving and destruction must
 * keep the two in step. Number conversions start from toNumber, and misses in a lookup return
 * shared static empties by reference. Writing through push or the non-const operator[] first
 * passes editItems or editFields, which replace a value of another kind.
 */
#include "base/value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Beyond this a double no longer holds every whole number.
constexpr double largestExact = 9007199254740992.0;

const Value& absent() {
    static const Value value;
    return value;
}

// from_chars skips no blanks and takes no plus sign, so both are stripped first. The rest must be
// a number to its last character: " +12 " gives 12, "12px" and "" give nothing.
std::optional<double> parseNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '+')) text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// Visits only the fields of `part`. One that is absent there also matches a key that `whole`
// lacks.
bool holdsAllOf(const Value& whole, const Value& part) {
    return std::ranges::all_of(part.fields(), [&](const auto& field) { return whole[field.first] == field.second; });
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(Kind kind, double number) : kind_(kind), payload_{.number = number} {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : kind_(Kind::text), payload_{.text = new std::string(std::move(text))} {}
Value::Value(List items) : kind_(Kind::list), payload_{.list = new List(std::move(items))} {}
Value::Value(Map fields) : kind_(Kind::map), payload_{.map = new Map(std::move(fields))} {}
Value::Value(std::initializer_list<std::pair<const std::string, Value>> fields) : Value(Map(fields)) {}

// The plain copy of the union is enough for numbers. Owned pointers are then replaced by deep
// copies, since two destructors would otherwise delete the same object.
Value::Value(const Value& other) : kind_(other.kind_), payload_(other.payload_) {
    if (isText()) payload_.text = new std::string(*other.payload_.text);
    if (isList()) payload_.list = new List(*other.payload_.list);
    if (isMap()) payload_.map = new Map(*other.payload_.map);
}

// The source turns absent, so its destructor leaves the pointer that was taken over alone.
Value::Value(Value&& other) noexcept : kind_(std::exchange(other.kind_, Kind::absent)), payload_(other.payload_) {}

// The parameter is already a separate value, so assigning a value one of its own items works; the
// old contents leave with the parameter.
Value& Value::operator=(Value other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(payload_, other.payload_);
    return *this;
}

Value::~Value() {
    if (isText()) delete payload_.text;
    if (isList()) delete payload_.list;
    if (isMap()) delete payload_.map;
}

Value Value::list(std::initializer_list<Value> items) {
    return Value(List(items));
}

Value Value::map() {
    return Value(Map());
}

std::optional<double> Value::toNumber() const {
    std::optional<double> number;
    if (isNumber() || isBool()) number = payload_.number;
    if (isText()) number = parseNumber(*payload_.text);
    // from_chars also reads "inf" and "nan". Dropping them here keeps them from the clamps and
    // casts of the integer readers.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

double Value::asNumber(double fallback) const {
    return toNumber().value_or(fallback);
}

int Value::asInt(int fallback) const {
    constexpr std::int64_t largest = std::numeric_limits<int>::max();
    // The fallback is clamped as well. The range is symmetric: 3e9 gives 2147483647 and -3e9 gives
    // -2147483647.
    return static_cast<int>(std::clamp(asInt64(fallback), -largest, largest));
}

std::int64_t Value::asInt64(std::int64_t fallback) const {
    const auto number = toNumber();
    // Clamps before the cast, because casting a double that the integer cannot hold is undefined.
    // The cast cuts toward zero: -2.7 gives -2.
    return number ? static_cast<std::int64_t>(std::clamp(*number, -largestExact, largestExact)) : fallback;
}

bool Value::asBool(bool fallback) const {
    const auto number = toNumber();
    return number ? *number != 0 : fallback;
}

std::string Value::asText(std::string_view fallback) const {
    if (isText()) return *payload_.text;
    if (!isNumber()) return std::string(fallback);
    const double number = payload_.number;
    // 3.0 becomes "3" and 2.5 stays "2.5". Larger whole numbers go to fmt, as asInt64 would clamp
    // them.
    const bool whole = number == std::floor(number) && std::abs(number) <= largestExact;
    return whole ? std::to_string(asInt64()) : fmt::format("{}", number);
}

const Value::List& Value::items() const {
    static const List none;
    return isList() ? *payload_.list : none;
}

const Value::Map& Value::fields() const {
    static const Map none;
    return isMap() ? *payload_.map : none;
}

std::size_t Value::size() const {
    // Anything but a list or map has size 0, because items() is then the empty list.
    return isMap() ? fields().size() : items().size();
}

bool Value::has(std::string_view key) const {
    return !get(key).isAbsent();
}

const Value& Value::operator[](std::string_view key) const {
    const auto found = fields().find(key);
    return found == fields().end() ? absent() : found->second;
}

const Value& Value::at(std::size_t index) const {
    return index < items().size() ? items()[index] : absent();
}

// Adds an absent value under an unknown key, which has() and comparison still treat as missing.
Value& Value::operator[](std::string_view key) {
    auto& all = editFields();
    const auto found = all.find(key);
    return found != all.end() ? found->second : all[std::string(key)];
}

Value::List& Value::editItems() {
    if (!isList()) *this = list();
    return *payload_.list;
}

Value::Map& Value::editFields() {
    if (!isMap()) *this = map();
    return *payload_.map;
}

void Value::push(Value item) {
    editItems().push_back(std::move(item));
}

void Value::erase(std::string_view key) {
    if (isMap()) payload_.map->erase(std::string(key));
}

bool Value::operator==(const Value& other) const {
    if (kind_ != other.kind_) return false;
    if (isText()) return *payload_.text == *other.payload_.text;
    if (isList()) return items() == other.items();
    if (isMap()) {
        // Sizes are not compared, since absent fields do not count: {a: 1, b: absent} equals {a:
        // 1}. holdsAllOf covers the other map's fields, and this covers those that only this one
        // has.
        const auto known = [&](const auto& field) { return field.second.isAbsent() || other.has(field.first); };
        return holdsAllOf(*this, other) && std::ranges::all_of(fields(), known);
    }
    return isAbsent() || payload_.number == other.payload_.number;
}
