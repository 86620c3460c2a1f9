#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/script.h"

struct lua_State;

namespace script {

struct SandboxState;

/// A Lua state with the safe libraries and the limits in force. Failures throw std::runtime_error.
class Sandbox {
public:
    Sandbox(const Limits& limits, const Resolver& resolver);
    ~Sandbox();

    /// Compiles a module onto the stack.
    void load(std::string_view source, const std::string& name);

    /// Replaces the module on the stack by what it returns.
    void call();

    lua_State* lua() const { return lua_.get(); }
    /// What the module has taken so far.
    std::int64_t steps() const;
    std::size_t memory() const;
    /// Whether its processor time is up; reads the clock.
    bool isOverdue();

private:
    void check(int status) const;

    std::unique_ptr<SandboxState> state_;
    std::unique_ptr<lua_State, void (*)(lua_State*)> lua_;
};

}  // namespace script
