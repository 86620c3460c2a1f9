/*
 * Tracks one open question through a state shared with its callback, which clears the flag and
 * then either drops the job's rest or lengthens it.
 */
#include "game/hud/model/completionCheck.h"

#include <algorithm>

#include "platform/clock.h"

namespace {

constexpr Millis firstRest = 5s;
constexpr Millis longestRest = 5min;

}  // namespace

bool CompletionCheck::mayAsk(const std::string& job) const {
    const auto rest = state_->rests.find(job);
    return !isAsking() && (rest == state_->rests.end() || deviceClock::uptime() >= rest->second.end);
}

CompletionCheck::OnSettled CompletionCheck::begin(const std::string& job) {
    state_->askingServer = true;
    return [state = state_, job](bool isRefused) {
        state->askingServer = false;
        if (!isRefused) {
            state->rests.erase(job);
            return;
        }
        auto& rest = state->rests[job];
        // A new rest starts at zero, which the clamp lifts to 5 s; then follow 10, 20, 40, 80, 160
        // and 300 s.
        rest.length = std::clamp(rest.length * 2, firstRest, longestRest);
        rest.end = deviceClock::uptime() + rest.length;
    };
}
