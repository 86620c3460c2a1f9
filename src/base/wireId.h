#pragma once

#include <string>
#include <utility>

#include "base/value.h"

/// An id that the server gives and takes back in the very form it came in: a number stays a number and a text a
/// text. Two ids are the same when they read the same, so that 7 and "7" name one thing.
class WireId {
public:
    WireId() = default;
    WireId(Value value) : value_(usable(value) ? std::move(value) : Value()) {}  // NOLINT(google-explicit-constructor)
    WireId(const char* text) : value_(text) {}                                   // NOLINT(google-explicit-constructor)
    WireId(std::string text) : value_(std::move(text)) {}                        // NOLINT(google-explicit-constructor)

    const Value& value() const { return value_; }
    std::string text() const { return value_.asText(); }
    bool empty() const { return value_.isAbsent(); }

    friend bool operator==(const WireId& left, const WireId& right) {
        return left.value_.isAbsent() == right.value_.isAbsent() && left.text() == right.text();
    }

private:
    static bool usable(const Value& value) { return value.isText() || value.isNumber(); }

    Value value_;
};

inline void fromValue(const Value& value, WireId& id) {
    if (value.isText() || value.isNumber()) id = WireId(value);
}

inline Value toValue(const WireId& id) {
    return id.value();
}
