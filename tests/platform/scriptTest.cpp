/*
 * Runs short Lua sources through script::run and checks the decoded value, the error text or the
 * refusal. Modules are supplied by a resolver that the caller passes in, and limits on memory,
 * steps, processor time and values bound a run. Two tests feed sources that must end in failure
 * under such limits, one of them timing each run as well. The last checks that script::compiles
 * judges a source without running it.
 */
#include "platform/script.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/clock.h"

TEST(Script, DecodesListsAndMaps) {
    const auto result = script::run(R"(
        local squares = {}
        for i = 3, 1, -1 do table.insert(squares, i * i) end
        table.sort(squares)
        return {name = ("江湖 x"):gsub("%s+", "-"), on = true, squares = squares, skipped = type,
                sparse = {[1] = "a", [3] = "c"}, mixed = {7, n = 1.5}}
    )",
                                    "sample");
    ASSERT_TRUE(result) << result.error;
    // Keys 1 to 3 without a gap decode as a list, while a gap or a named key turns the table into
    // a map with text keys. `skipped` holds a function and is left out.
    const Value expected{{"name", "江湖-x"},
                         {"on", true},
                         {"squares", Value::list({1, 4, 9})},
                         {"sparse", Value{{"1", "a"}, {"3", "c"}}},
                         {"mixed", Value{{"1", 7}, {"n", 1.5}}}};
    EXPECT_EQ(result.value, expected);
}

TEST(Script, RequiresEachModuleOnceAndOnlyByDottedName) {
    // Counts how often the resolver is asked, which tells a module loaded once from one loaded at
    // every require.
    std::map<std::string, int> asked;
    const script::Resolver resolver = [&](const std::string& name) -> std::optional<std::string> {
        ++asked[name];
        if (name == "config.base") return "return {cost = 20}";
        if (name == "loop") return "return require 'loop'";
        return std::nullopt;
    };
    EXPECT_EQ(script::run("return require('config.base').cost + require('config.base').cost", "m", resolver).value, 40);
    EXPECT_FALSE(script::run("return require '../secret'", "m", resolver));
    // The path with a slash never reached the resolver, and the second require did not ask again.
    // This has to come before the next lines, which add names to the map.
    EXPECT_EQ(asked, (std::map<std::string, int>{{"config.base", 1}}));
    EXPECT_EQ(script::run("require 'absent'", "m", resolver).error, "m:1: module 'absent' not found");
    // The module requires itself while it is still loading, which must end in a failure and not in
    // endless recursion.
    EXPECT_FALSE(script::run("return require 'loop'", "m", resolver));
}

TEST(Script, HostileModulesFailToLoad) {
    const script::Limits limits{.memory = 8 << 20, .steps = 1'000'000, .processorTime = 200ms, .values = 50'000};
    // Some sources are small to hold but huge to decode: fifty rounds of `{t, t}` make 51 tables
    // with 2^50 paths through them, and a thousand references to one string of a million bytes
    // would copy out as a billion.
    for (const char* source : {
             "while true do end",
             "while true do pcall(function() while true do end end) end",
             "local function f() return f() + 1 end f()",
             "local t = {} for i = 1, 1e9 do t[i] = ('x'):rep(1000) .. i end",
             "local s = 'x' while true do s = s .. s end",
             "return (''):rep(1 << 60)",
             "return ('a'):rep(200):find(('a*'):rep(20) .. 'b')",
             "('x'):rep(1e6):gsub('', ('%0'):rep(1e6))",
             "table.move({}, 1, 1 << 60, 2)",
             "local s = ('x'):rep(2e6) while true do s:upper() end",
             "local s, t = ('x'):rep(2e6), {} for i = 1, 1e5 do t[i] = s end table.sort(t)",
             "setmetatable({}, {__gc = function() while true do end end})",
             "local t = {} t.self = t return t",
             "local t = {} for i = 1, 50 do t = {t, t} end return t",
             "local s, t = ('x'):rep(1e6), {} for i = 1, 1000 do t[i] = s end return t",
             "os.exit(1)",
             "io.open('x', 'w')",
             "load('return 1')()",
             "error({})",
             "\x1BLua",
         }) {
        // Only the refusal is checked, not which limit or missing function caused it.
        EXPECT_FALSE(script::run(source, "hostile", {}, limits)) << source;
    }
}

// A loop of library calls takes few steps, and each call runs unhooked: the time is read as they allocate and before
// each costly call, and no one call may take long.
TEST(Script, LibraryCallsEndWithTheModulesTime) {
    // Ten million bytes fit in these 24 MiB, yet the source that asks for them must fail too.
    const script::Limits limits{.memory = 24 << 20, .processorTime = 30ms};
    for (const char* source : {
             "local n = 0 for i = 1, 1e8 do n = n + #(('x'):rep(1e6)) end",
             "local s = ('a'):rep(1000) for i = 1, 1e8 do s:find('.-b') end",
             "local s = ('ab'):rep(1e6) for i = 1, 1e8 do s:upper() end",
             "return #('x'):rep(1e7)",
             "return #('xyzw'):rep(1e6, ',')",
             "return ('a'):rep(3000):find('.-b')",
             "local t = {} for i = 1, 1e5 do t[i] = i end return #table.concat(t, ',')",
         }) {
        // Processor time leaves out the waits while other programs run, so a busy machine disturbs
        // the measure less.
        const Millis startedAt = deviceClock::processorTime();
        EXPECT_FALSE(script::run(source, "loop", {}, limits)) << source;
        // The 70 ms above the limit are the room for a call that is already under way when the
        // time runs out.
        EXPECT_LT(deviceClock::processorTime() - startedAt, 100ms) << source;
    }
    // Modest calls still work: 2000 letters and 999 commas make 2999, and `1,2,3` adds 5.
    EXPECT_EQ(script::run("return #('ab'):rep(1000, ',') + #table.concat({1, 2, 3}, ',')", "short").value, 3004);
}

TEST(Script, CompilingRunsNothing) {
    EXPECT_TRUE(script::compiles("while true do end"));
    EXPECT_FALSE(script::compiles("return {"));
    // The braces are never closed, so the source is wrong at any depth. A hundred thousand of them
    // check that deep nesting comes back as a refusal.
    EXPECT_FALSE(script::compiles("return " + std::string(100'000, '{')));
}
