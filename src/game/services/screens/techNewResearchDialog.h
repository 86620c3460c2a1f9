#pragma once

#include <functional>

#include "platform/display.h"

namespace techNewResearchDialog {

/// The research hall's three drawers, and the study under way. Its timers end with it.
Group create(const Group& parent, std::function<void()> closeListener);

struct TreeOptions {
    Group parent;
    int mainType = 1;
    /// When the tree has slid away.
    std::function<void()> onClosed;
    /// Closes the whole research hall: after the start of a study, and on the way to the recharge screen.
    std::function<void()> leaveHall;
};

/// One tree, which slides in over the whole screen.
Group createTechTree(const TreeOptions& options);

}  // namespace techNewResearchDialog
