#pragma once

#include "platform/display.h"

/// Points added to every font size.
inline constexpr double addTxtSize = 1;

/// Above every scene, for popups and effects that survive a change of scene. The logout empties it.
Group globalGroup();
