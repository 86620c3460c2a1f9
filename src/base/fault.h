#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Faults are defects that the program survives. Players never see them; tests fail on any.
namespace fault {

void record(std::string message);

/// The faults recorded since the last call.
std::vector<std::string> take();

/// Also hands each fault to `listener` as it happens.
void setListener(std::function<void(const std::string&)> listener);

/// Records the exception being handled. Call only inside a catch block.
void recordCurrentException(std::string_view where);

/// Runs `action`, and records what it throws instead of passing it on.
template <class Action>
void guard(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        recordCurrentException(where);
    }
}

}  // namespace fault
