#pragma once

#include <string>
#include <string_view>

#include "base/value.h"

// The design tables as shipped, whatever patches the client has taken.
namespace standin {

/// A module of config/ by its dotted name; throws when there is none.
const Value& dataModule(const std::string& name);
const Value& table(std::string_view name);
/// The first row with the pattern's fields; refuses the request when there is none.
const Value& tableRow(std::string_view name, const Value& pattern);
/// A setting of `ConfigEnvSet`.
const Value& env(std::string_view key);

}  // namespace standin
