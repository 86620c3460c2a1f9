#pragma once

#include <functional>
#include <string>

#include "game/rules/techTables.h"
#include "ui/widgets/labels.h"

namespace techNewResearchDialog {

/// A technique's round icon, over a plate with its level and name.
class TechBadge : public display::GroupObject {
public:
    void build(const TechnologyRow& technique, Point center);
    /// Gold at the highest level and green below it, unless the next level is locked by another technique.
    void refresh(bool isLocked = false);

private:
    int techId_ = 0;
    StrokeText level_;
    StrokeText name_;
};

/// The next level with its needs, the study under way, or the effect of the highest level. `leaveHall` runs after the
/// start of a study, and on the way to the recharge screen.
void showTechPopup(const TechnologyRow& technique, std::function<void()> leaveHall);

}  // namespace techNewResearchDialog
