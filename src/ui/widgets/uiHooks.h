#pragma once

#include <functional>

/// What the widgets need of the features. `app/` wires these.
namespace uiHooks {

/// Whether the tutorial shows a step. Buttons then act on the tap instead of the release.
extern std::function<bool()> isGuideShowing;

/// Slides the HUD back into place after a scene change.
extern std::function<void()> restoreMainUi;

}  // namespace uiHooks
