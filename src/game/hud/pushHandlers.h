#pragma once

namespace hud {

/// Listens to the pushes that may come at any time, until the logout: the HUD's own (marches toward the player, the
/// curse, the server's notices) here, and every other feature's where its model declares them (`net::Heard`).
void createGlobalPushListener();

}  // namespace hud
