#pragma once

#include "core/hooks.h"

/// What the alliance's pushes ask the HUD to show.
namespace allianceView {

/// The HUD's way into the alliance, for a lord who has just been let in.
inline Hook<void()> showJoined;

}  // namespace allianceView
