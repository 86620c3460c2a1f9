/*
 * Keeps one process-wide list of fault messages, which take empties, and passes each new message
 * to an optional listener.
 */
#include "base/fault.h"

#include <fmt/core.h>

#include <utility>

namespace {

// A fault that repeats every frame must not eat the player's memory.
constexpr std::size_t maxKept = 200;

struct State {
    std::vector<std::string> faults;
    std::function<void(const std::string&)> listener;
};

State& state() {
    // Never deleted, so faults recorded while static objects are destroyed still find it.
    static auto* instance = new State;
    return *instance;
}

}  // namespace

namespace fault {

void record(std::string message) {
    // Comes before the move below, which may empty the message, and outside the limit, so the
    // listener hears faults past the 200th.
    if (state().listener) state().listener(message);
    if (state().faults.size() < maxKept) state().faults.push_back(std::move(message));
}

std::vector<std::string> take() {
    return std::exchange(state().faults, {});
}

void setListener(std::function<void(const std::string&)> listener) {
    state().listener = std::move(listener);
}

void recordCurrentException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& error) {
        record(fmt::format("{}: {}", where, error.what()));
    } catch (...) {
        record(fmt::format("{}: unknown exception", where));
    }
}

}  // namespace fault
