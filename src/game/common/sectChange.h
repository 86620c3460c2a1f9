#pragma once

#include <functional>

#include "platform/display.h"

namespace gameUiMod2 {

/// What the role's details redraw after a change of sect. Wrap each in `owned`.
struct RoleInfoPanel {
    std::function<void()> updateRoleHead;
    std::function<void()> updateRoleImage;
};

struct SectChangeOptions {
    RoleInfoPanel roleInfoPanel;
    std::function<void()> finishListener;
};

/// The full-screen view in which the lord changes sect, for an item or for ingots. It is made in `globalGroup`.
Group changeRoleImage(const SectChangeOptions& options = {});

}  // namespace gameUiMod2
