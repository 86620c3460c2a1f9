#pragma once

namespace refreshRedPointMod {

/// Recounts the badges of the HUD's bottom bar, if the current scene has one.
void reflashAllRedBall();

}  // namespace refreshRedPointMod
