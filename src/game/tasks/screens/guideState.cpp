// Buttons act on the tap instead of the release while a guide's step is on screen.
#include "core/hooks.h"
#include "game/tasks/model/guideMod.h"
#include "ui/widgets/uiHooks.h"

namespace {

const hookWiring::Answer answer{[] { uiHooks::isGuideShowing = guideMod::isShowing; }};

}  // namespace
