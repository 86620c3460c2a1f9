#include "platform/scriptSandbox.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <lua.hpp>
#include <stdexcept>

#include "base/fault.h"
#include "platform/clock.h"

// Lua may raise errors by longjmp, so no function that it calls may hold an object with a destructor across a Lua call.
namespace script {

struct SandboxState {
    Limits limits;
    Resolver resolver;
    Millis deadline{0};
    std::size_t memory = 0;
    std::int64_t steps = 0;
    unsigned hookCalls = 0;
    std::size_t allocatedSinceReading = 0;
    bool isOverdue = false;
    std::optional<std::string> requiredSource{};
};

namespace {

constexpr int stepsPerHook = 100;
constexpr unsigned hooksPerClockReading = 16;
/// A large block takes long to fill, whatever its steps, so the allocator reads the clock too.
constexpr std::size_t bytesPerClockReading = 1 << 20;
constexpr std::size_t longestName = 200;

// The hook cannot interrupt a library function, so calls that could run for long are refused beforehand: each of
// these takes some milliseconds at most. A checked call also reads the clock before it starts.
constexpr double longestLoop = 1e6;
constexpr double longestText = 4 << 20;
constexpr double longestSearch = 5e6;
constexpr double longestJoin = 2e4;

constexpr const char* modulesKey = "modules";

SandboxState& stateOf(lua_State* lua) {
    void* state = nullptr;
    lua_getallocf(lua, &state);
    return *static_cast<SandboxState*>(state);
}

bool isPastDeadline(SandboxState& state) {
    state.allocatedSinceReading = 0;
    state.isOverdue = state.isOverdue || deviceClock::processorTime() > state.deadline;
    return state.isOverdue;
}

/// Once the time is up no block grows, so that the module fails at its next allocation even inside a library call.
void* allocate(void* owner, void* block, std::size_t oldSize, std::size_t newSize) {
    auto& state = *static_cast<SandboxState*>(owner);
    const std::size_t others = state.memory - (block ? oldSize : 0);
    if (newSize == 0) {
        std::free(block);
        state.memory = others;
        return nullptr;
    }
    if (newSize > state.limits.memory - others) return nullptr;
    if (const std::size_t growth = newSize - std::min(newSize, block ? oldSize : 0); growth > 0) {
        state.allocatedSinceReading += growth;
        if (state.isOverdue || (state.allocatedSinceReading >= bytesPerClockReading && isPastDeadline(state))) {
            return nullptr;
        }
    }
    void* resized = std::realloc(block, newSize);
    if (resized) state.memory = others + newSize;
    return resized;
}

void checkBudget(lua_State* lua, lua_Debug* event) {
    auto& state = stateOf(lua);
    state.steps += event->event == LUA_HOOKCOUNT ? stepsPerHook : 1;
    const bool readsClock = ++state.hookCalls % hooksPerClockReading == 0;
    if (state.steps > state.limits.steps || state.isOverdue || (readsClock && isPastDeadline(state))) {
        luaL_error(lua, "the module runs for too long");
    }
}

int compile(lua_State* lua, std::string_view source, const char* name) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (source.starts_with(byteOrderMark)) source.remove_prefix(byteOrderMark.size());
    const auto chunkName = std::string("=") + name;
    return luaL_loadbufferx(lua, source.data(), source.size(), chunkName.c_str(), "t");  // never raises
}

bool isModuleName(std::string_view name) {
    const auto isAllowed = [](unsigned char c) {
        return (c < 0x80 && std::isalnum(c)) || c == '_' || c == '-' || c == '.';
    };
    return !name.empty() && name.size() <= longestName && std::ranges::all_of(name, isAllowed) &&
           !name.starts_with('.') && !name.ends_with('.') && name.find("..") == std::string_view::npos;
}

bool resolve(SandboxState& state, const char* name) {
    state.requiredSource.reset();
    if (state.resolver && isModuleName(name)) {
        fault::guard("module resolver", [&] { state.requiredSource = state.resolver(name); });
    }
    return state.requiredSource.has_value();
}

// A module that requires itself ends at Lua's own bound on nested calls.
int require(lua_State* lua) {
    const char* name = luaL_checkstring(lua, 1);
    lua_getfield(lua, LUA_REGISTRYINDEX, modulesKey);
    const int modules = lua_gettop(lua);
    if (lua_getfield(lua, modules, name) != LUA_TNIL) return 1;

    auto& state = stateOf(lua);
    if (!resolve(state, name)) return luaL_error(lua, "module '%s' not found", name);
    if (compile(lua, *state.requiredSource, name) != LUA_OK) return lua_error(lua);
    lua_call(lua, 0, 1);
    if (lua_isnil(lua, -1)) lua_pushboolean(lua, true);
    lua_pushvalue(lua, -1);
    lua_setfield(lua, modules, name);
    return 1;
}

void refuseAbove(lua_State* lua, double cost, double limit) {
    if (cost > limit) luaL_error(lua, "the call would run for too long");
}

std::size_t textSize(lua_State* lua, int index) {
    std::size_t size = 0;
    if (!lua_isnoneornil(lua, index)) luaL_checklstring(lua, index, &size);
    return size;
}

void checkRepeat(lua_State* lua) {
    const double count = luaL_checknumber(lua, 2);
    refuseAbove(lua, count, longestLoop);
    refuseAbove(lua, count * static_cast<double>(textSize(lua, 1) + textSize(lua, 3)), longestText);
}

void checkMove(lua_State* lua) {
    refuseAbove(lua, luaL_checknumber(lua, 3) - luaL_checknumber(lua, 2), longestLoop);
}

// A sparse table can claim a length far beyond the memory that it takes.
void checkLength(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    refuseAbove(lua, static_cast<double>(lua_rawlen(lua, 1)), longestLoop);
}

// Numbers are turned into texts on the way, each a block of its own.
void checkJoin(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    const double first = luaL_optnumber(lua, 3, 1);
    const double last = lua_isnoneornil(lua, 4) ? static_cast<double>(lua_rawlen(lua, 1)) : luaL_checknumber(lua, 4);
    refuseAbove(lua, last - first, longestJoin);
}

int lessThan(lua_State* lua) {
    lua_pushboolean(lua, lua_compare(lua, 1, 2, LUA_OPLT));
    return 1;
}

// Comparing through a function lets the hook see each comparison.
void checkSort(lua_State* lua) {
    checkLength(lua);
    if (!lua_isnoneornil(lua, 2)) return;
    lua_settop(lua, 1);
    lua_pushcfunction(lua, lessThan);
}

// At worst, matching tries every start and, for each repetition that something follows, every length.
void checkPattern(lua_State* lua) {
    std::size_t subjectSize = 0;
    std::size_t patternSize = 0;
    luaL_checklstring(lua, 1, &subjectSize);
    const char* pattern = luaL_checklstring(lua, 2, &patternSize);

    const double lengths = static_cast<double>(subjectSize) + 1;
    const std::size_t replacementSize = lua_type(lua, 3) == LUA_TSTRING ? lua_rawlen(lua, 3) : 0;
    double cost = lengths * static_cast<double>(patternSize + replacementSize);
    for (std::size_t i = 0; i < patternSize; ++i) {
        if (pattern[i] == '%') {
            const char escaped = pattern[i + 1];  // Lua's strings end in a NUL
            if (escaped == 'b' || (escaped >= '1' && escaped <= '9')) cost *= lengths;
        } else if (pattern[i] == '*' || pattern[i] == '+' || pattern[i] == '-') {
            // A repetition that ends the pattern is never tried again at another length.
            const bool endsPattern = i + 1 == patternSize || (i + 2 == patternSize && pattern[i + 1] == '$');
            if (!endsPattern) cost *= lengths;
        } else if (pattern[i] == '?') {
            cost *= 2;
        }
    }
    refuseAbove(lua, cost, longestSearch);
}

template <void (*check)(lua_State*)>
int checked(lua_State* lua) {
    if (isPastDeadline(stateOf(lua))) luaL_error(lua, "the module runs for too long");
    check(lua);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

struct Restriction {
    const char* library;
    const char* function;
    lua_CFunction wrapper = nullptr;  // none: the function is removed
};

// Without pcall no module survives the error of a limit; without metatables none has a finaliser, which runs unhooked.
constexpr auto restrictions = std::to_array<Restriction>({
    {LUA_GNAME, "collectgarbage"},
    {LUA_GNAME, "dofile"},
    {LUA_GNAME, "getmetatable"},
    {LUA_GNAME, "load"},
    {LUA_GNAME, "loadfile"},
    {LUA_GNAME, "pcall"},
    {LUA_GNAME, "print"},
    {LUA_GNAME, "setmetatable"},
    {LUA_GNAME, "warn"},
    {LUA_GNAME, "xpcall"},
    {LUA_MATHLIBNAME, "random"},
    {LUA_MATHLIBNAME, "randomseed"},
    {LUA_STRLIBNAME, "dump"},
    {LUA_STRLIBNAME, "find", checked<checkPattern>},
    {LUA_STRLIBNAME, "gmatch", checked<checkPattern>},
    {LUA_STRLIBNAME, "gsub", checked<checkPattern>},
    {LUA_STRLIBNAME, "match", checked<checkPattern>},
    {LUA_STRLIBNAME, "rep", checked<checkRepeat>},
    {LUA_TABLIBNAME, "concat", checked<checkJoin>},
    {LUA_TABLIBNAME, "insert", checked<checkLength>},
    {LUA_TABLIBNAME, "move", checked<checkMove>},
    {LUA_TABLIBNAME, "remove", checked<checkLength>},
    {LUA_TABLIBNAME, "sort", checked<checkSort>},
});

int openLibraries(lua_State* lua) {
    luaL_requiref(lua, LUA_GNAME, luaopen_base, true);
    luaL_requiref(lua, LUA_STRLIBNAME, luaopen_string, true);
    luaL_requiref(lua, LUA_TABLIBNAME, luaopen_table, true);
    luaL_requiref(lua, LUA_MATHLIBNAME, luaopen_math, true);
    for (const auto& restriction : restrictions) {
        lua_getglobal(lua, restriction.library);
        if (restriction.wrapper) {
            lua_getfield(lua, -1, restriction.function);
            lua_pushcclosure(lua, restriction.wrapper, 1);
        } else {
            lua_pushnil(lua);
        }
        lua_setfield(lua, -2, restriction.function);
        lua_pop(lua, 1);
    }
    lua_register(lua, "require", require);
    lua_newtable(lua);
    lua_setfield(lua, LUA_REGISTRYINDEX, modulesKey);
    return 0;
}

}  // namespace

Sandbox::Sandbox(const Limits& limits, const Resolver& resolver)
    : state_(std::make_unique<SandboxState>(limits, resolver, deviceClock::processorTime() + limits.processorTime)),
      lua_(lua_newstate(allocate, state_.get()), lua_close) {
    if (!lua_) throw std::runtime_error("not enough memory");
    lua_pushcfunction(lua(), openLibraries);
    check(lua_pcall(lua(), 0, 0, 0));
    lua_sethook(lua(), checkBudget, LUA_MASKCOUNT | LUA_MASKCALL, stepsPerHook);
}

Sandbox::~Sandbox() = default;

std::int64_t Sandbox::steps() const {
    return state_->steps;
}

std::size_t Sandbox::memory() const {
    return state_->memory;
}

void Sandbox::load(std::string_view source, const std::string& name) {
    check(compile(lua(), source, name.c_str()));
}

void Sandbox::call() {
    check(lua_pcall(lua(), 0, 1, 0));
}

bool Sandbox::isOverdue() {
    return isPastDeadline(*state_);
}

void Sandbox::check(int status) const {
    if (status == LUA_OK) return;
    if (state_->isOverdue) throw std::runtime_error("the module runs for too long");
    throw std::runtime_error(lua_type(lua(), -1) == LUA_TSTRING ? lua_tostring(lua(), -1) : "the module failed");
}

}  // namespace script
