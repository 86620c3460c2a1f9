#pragma once

namespace hud {

/// Hands each push that may come at any time to the feature that owns it, until the logout.
void createGlobalPushListener();

}  // namespace hud
