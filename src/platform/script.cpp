/*
 * Runs a module in a fresh `Sandbox` and copies what it returns into a `Value` that no longer
 * depends on Lua. `run` loads, calls and converts in that order, and each step reports failure as
 * a `std::runtime_error`, which becomes the result's error text. The `Converter` walks the
 * returned table on the Lua stack and goes on counting from the memory that the sandbox has used.
 */
#include "platform/script.h"

#include <fmt/format.h>

#include <lua.hpp>
#include <optional>
#include <stdexcept>

#include "platform/scriptSandbox.h"

namespace script {
namespace {

// Where `lua_next` leaves the key and the value of a field.
constexpr int keyIndex = -2;
constexpr int topIndex = -1;

// Copies a module's result out of Lua, with calls that cannot raise a Lua error. Tables may hold themselves or share
// their parts many times over, so the copy has bounds of its own.
class Converter {
public:
    /// Takes the memory that the state holds already, which the copy adds to, and the time left to it.
    Converter(Sandbox& sandbox, const Limits& limits)
        : sandbox_(sandbox), lua_(sandbox.lua()), limits_(limits), bytes_(sandbox.memory()) {}

    std::size_t bytes() const { return bytes_; }

    // Reads the value on top of the stack and leaves the stack as it was, which the loops below
    // rely on.
    Value convertTop(int depth = 0) {
        // A table reached by two paths is copied and counted twice. One that holds itself ends at
        // the depth limit, if no other limit comes first.
        if (++values_ > limits_.values) throw std::runtime_error("the result is too large");
        // No Lua code runs during the copy, so the sandbox's hook does not watch the time here.
        if (values_ % valuesPerClockReading == 0 && sandbox_.isOverdue()) {
            throw std::runtime_error("the module runs for too long");
        }
        charge(valueBytes);
        switch (lua_type(lua_, topIndex)) {
            case LUA_TBOOLEAN:
                return lua_toboolean(lua_, topIndex) != 0;
            case LUA_TNUMBER:
                return lua_tonumber(lua_, topIndex);
            case LUA_TSTRING:
                return textAt(topIndex);
            case LUA_TTABLE:
                return convertTable(depth + 1);
            default:
                // A map drops this empty value; a list keeps it, so that later items hold their
                // places.
                return {};
        }
    }

private:
    Value convertTable(int depth) {
        // Each level keeps up to a key and a value on the stack. `lua_checkstack` answers false
        // where there is no room, instead of raising an error.
        if (depth > limits_.depth || !lua_checkstack(lua_, 3)) throw std::runtime_error("tables are nested too deeply");
        const auto length = static_cast<lua_Integer>(lua_rawlen(lua_, topIndex));
        return isList(length) ? convertList(length, depth) : convertMap(depth);
    }

    // The raw length alone proves nothing for a table with holes, so the keys are counted. Keys 1,
    // 2, 3 with length 3 make a list; keys 1 and 3 give a count of 2 and make a map. An empty
    // table is a map.
    bool isList(lua_Integer length) {
        if (length == 0) return false;
        lua_Integer count = 0;
        for (lua_pushnil(lua_); lua_next(lua_, -2); lua_pop(lua_, 1), ++count) {
            // `lua_tointeger` alone would also accept the text "1" as a number.
            const auto key = lua_isinteger(lua_, keyIndex) ? lua_tointeger(lua_, keyIndex) : 0;
            if (key >= 1 && key <= length) continue;
            // Removes the key and the value, so that `convertMap` finds the table on top again.
            lua_pop(lua_, 2);
            return false;
        }
        return count == length;
    }

    Value convertList(lua_Integer length, int depth) {
        Value::List items;
        // `isList` has found this many items, so a sparse table cannot ask for a huge block here.
        items.reserve(static_cast<std::size_t>(length));
        for (lua_Integer i = 1; i <= length; ++i) {
            lua_rawgeti(lua_, topIndex, i);
            items.push_back(convertTop(depth));
            lua_pop(lua_, 1);
        }
        return items;
    }

    Value convertMap(int depth) {
        Value::Map fields;
        for (lua_pushnil(lua_); lua_next(lua_, -2); lua_pop(lua_, 1)) {
            charge(fieldBytes);
            auto key = keyText();
            auto value = convertTop(depth);
            if (!value.isAbsent()) fields.emplace(std::move(key), std::move(value));
        }
        return fields;
    }

    std::string keyText() {
        // The type is tested first because `lua_tolstring` would turn a number key into text in
        // place, which confuses `lua_next`.
        if (lua_type(lua_, keyIndex) == LUA_TSTRING) return textAt(keyIndex);
        if (lua_isinteger(lua_, keyIndex)) return std::to_string(lua_tointeger(lua_, keyIndex));
        if (lua_type(lua_, keyIndex) == LUA_TNUMBER) return fmt::format("{}", lua_tonumber(lua_, keyIndex));
        throw std::runtime_error("a key is neither text nor a number");
    }

    std::string textAt(int index) {
        std::size_t size = 0;
        const char* text = lua_tolstring(lua_, index, &size);
        // Charged before the copy is made, so an oversized text is refused without being
        // duplicated.
        charge(size);
        return {text, size};
    }

    void charge(std::size_t size) {
        bytes_ += size;
        if (bytes_ > limits_.memory) throw std::runtime_error("the result is too large");
    }

    // What a value and a field of a map take beyond their texts, about.
    static constexpr std::size_t valueBytes = sizeof(Value);
    static constexpr std::size_t fieldBytes = sizeof(std::string) + 4 * sizeof(void*);

    static constexpr std::size_t valuesPerClockReading = 4096;

    Sandbox& sandbox_;
    lua_State* lua_;
    const Limits& limits_;
    std::size_t values_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace

Result run(std::string_view source, const std::string& name, const Resolver& resolver, const Limits& limits) {
    Result result;
    // Lives outside the `try`, so the steps of a failed run can still be read.
    std::optional<Sandbox> sandbox;
    try {
        sandbox.emplace(limits, resolver);
        sandbox->load(source, name);
        sandbox->call();
        Converter converter(*sandbox, limits);
        result.value = converter.convertTop();
        result.memory = converter.bytes();
    } catch (const std::runtime_error& failure) {
        const std::string_view reason = failure.what();
        // Lua's own messages start with the module's name: "bag:3: oops" stays as it is, while
        // "the result is too large" becomes "bag: the result is too large".
        result.error = reason.starts_with(name + ':') ? std::string(reason) : fmt::format("{}: {}", name, reason);
    }
    if (sandbox) result.steps = sandbox->steps();
    return result;
}

bool compiles(std::string_view source) {
    try {
        // Loading only parses the text. The name would appear only in the error, which is dropped.
        Sandbox({}, {}).load(source, "module");
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace script
