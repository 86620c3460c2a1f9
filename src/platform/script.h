#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/time.h"
#include "base/value.h"

/// Runs data modules, written in Lua 5.4, in a sandbox. A module has the string, table and math libraries, `require`,
/// and assert, error, ipairs, next, pairs, select, tonumber, tostring and type. It cannot reach files, load code, catch
/// errors or set metatables. Nothing of one run is left for the next.
namespace script {

/// The source of the module with a dotted name, or nothing. Names hold only letters, digits, "_", "-" and lone dots.
using Resolver = std::function<std::optional<std::string>(const std::string& name)>;

/// Shared by a module and all that it requires. The memory holds the values of the result too.
struct Limits {
    std::size_t memory = 128 << 20;
    std::int64_t steps = 100'000'000;
    Millis processorTime = 10s;  // catches the steps that are slow by themselves
    int depth = 64;              // of the tables returned
    std::size_t values = 4'000'000;
};

struct Result {
    Value value;
    std::string error;  // empty on success
    /// What the run took: its steps, and the memory of the state with the values of the result at their largest.
    std::int64_t steps = 0;
    std::size_t memory = 0;

    explicit operator bool() const { return error.empty(); }
};

/// Gives what the module returns. A table whose keys are exactly 1 to n is a list; any other is a map, its number keys
/// written as text. Functions are left out. `name` appears in error texts.
Result run(std::string_view source, const std::string& name, const Resolver& resolver = {}, const Limits& limits = {});

/// Whether the text is well-formed source, without running it.
bool compiles(std::string_view source);

}  // namespace script
