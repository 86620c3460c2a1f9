#pragma once

#include <functional>

#include "platform/display.h"

namespace gameUiMod {

/// Invites the player to join an alliance, showing the rewards for it. Unless `noJoinScreen`, accepting opens the list
/// of alliances. `closeListener` runs whichever button closes it. Without a parent it goes into `globalGroup`.
void createAlliancePop(bool noJoinScreen = false, std::function<void()> closeListener = {}, const Group& parent = {});

}  // namespace gameUiMod
