#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/time.h"

/// Keeps the questions about one kind of timed job to one at a time, and spaces out those that the server refuses: a
/// refused job rests for 5 s, and twice as long after each further refusal, up to 5 minutes.
class CompletionCheck {
public:
    /// To be called once, however the question ends. "Not yet" is no refusal; a lost request is one.
    using OnSettled = std::function<void(bool isRefused)>;

    bool isAsking() const { return state_->askingServer; }
    bool mayAsk(const std::string& job) const;
    [[nodiscard]] OnSettled begin(const std::string& job = {});

private:
    struct Rest {
        Millis length{};
        Millis end{};
    };

    struct State {
        bool askingServer = false;
        std::map<std::string, Rest> rests;
    };

    /// Shared with the callbacks, which may outlive the check.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
