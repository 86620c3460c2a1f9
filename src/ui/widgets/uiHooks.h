#pragma once

#include "core/hooks.h"

/// What the widgets need of the features. The screens that know it answer these.
namespace uiHooks {

/// Whether the tutorial shows a step. Buttons then act on the tap instead of the release.
inline Hook<bool()> isGuideShowing;

/// Slides the HUD back into place after a scene change.
inline Hook<void()> restoreMainUi;

}  // namespace uiHooks
