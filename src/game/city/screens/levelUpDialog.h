#pragma once

#include <functional>

#include "ui/widgets/tabSet.h"

namespace levelUpDialog {

struct Options {
    /// The panel, as a tab's create function is given it.
    Group parent;
    int position = 0;
    int buildingType = 0;
    /// After an upgrade or a construction has started, before the panel closes.
    std::function<void()> levelUpListener;
    std::function<void()> buildListener;
    /// Before the jump to a premise building. Absent: the panel closes.
    std::function<void()> closeListener;
};

class LevelUpTab : public tabPanel::TabContent {
public:
    /// Draws the requirements and the time afresh.
    virtual void updateElement() = 0;
};

/// What a building's next level brings and needs, and the button that starts the work. Its timers end with it.
Shared<LevelUpTab> newLevelUpDialog(const Options& options);

}  // namespace levelUpDialog
