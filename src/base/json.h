#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/value.h"

namespace json {

/// Nothing for a text that is malformed or nested too deeply. `null` is an absent value.
std::optional<Value> decode(std::string_view text);

/// Compact, with keys in order and absent fields left out. Bytes that are not UTF-8 are replaced.
std::string encode(const Value& value);

/// The same over several lines, for people to read.
std::string encodeIndented(const Value& value);

}  // namespace json
