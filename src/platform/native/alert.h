#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <vector>

#include "platform/display.h"

namespace native {

struct AlertButton {
    std::string label;
    /// Runs after the alert has closed.
    std::function<void()> action;
};

struct AlertOptions {
    std::string title;
    std::string message;
    std::vector<AlertButton> buttons{{"确定"}};
    /// Where the options were written: the function that shows the alert, kept to tell one alert from another.
    std::source_location openedAt = std::source_location::current();
};

/// Shows a box above everything that takes all input until a button closes it. Removing the result closes it too.
Object showAlert(const AlertOptions& options);

/// A spinner above everything that takes all touches.
void setActivityIndicator(bool isShown);

}  // namespace native
