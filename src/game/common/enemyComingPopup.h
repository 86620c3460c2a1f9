#pragma once

namespace gameUiMod {

/// Lists the hostile marches, each with its sender, its target and the time until it arrives.
void showEnemyComingPopup();

}  // namespace gameUiMod
