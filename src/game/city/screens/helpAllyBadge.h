#pragma once

#include "platform/display.h"

namespace buildingUtil {

/// Hangs over the alliance hall while members wait for help, and helps them all.
class HelpAllyBadge : public display::GroupObject {
public:
    void build();
    bool canHelp() const { return canHelp_; }
    void askHelp();
    /// Stops its refresh.
    void closeUiElement();

private:
    void updateElement();

    Object sparkle_;
    Object badge_;
    bool canHelp_ = false;
};

Shared<HelpAllyBadge> newHelpAllyBtn(const Group& parent, Point position);

}  // namespace buildingUtil
