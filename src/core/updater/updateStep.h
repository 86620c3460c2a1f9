#pragma once

#include <functional>
#include <string>

/// Fetches the patch list, makes sure that every file on it lies untouched in the patch cache, and hands the patches to
/// the loader. Whatever goes wrong, it ends in `onFinished` or at a prompt.
namespace updateStep {

struct Host {
    std::function<void(const std::string& text)> setStatus;
    /// Shows two lines; OK calls `retry` and Cancel quits.
    std::function<void(const std::string& problem, const std::string& advice, std::function<void()> retry)> prompt;
    std::function<void()> onFinished;
};

void start(Host host);

}  // namespace updateStep
