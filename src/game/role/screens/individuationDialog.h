#pragma once

#include <functional>

#include "platform/display.h"

namespace individuationDialog {

struct Options {
    /// 1 the portrait, 2 the tags, 3 the titles.
    int showTabId = 1;
    /// After a change of portrait.
    std::function<void()> finishListener;
};

/// The panel for what others see of the lord. It slides up in `globalGroup`.
Group create(const Options& options = {});

}  // namespace individuationDialog
