#pragma once

#include "game/common/model/playerCard.h"
#include "platform/display.h"

namespace gameUiMod {

/// A lord's card, with the ways to write to the lord and to see the alliance and the battle statistics.
Group showPlayerImformationDialog(const PlayerCard& card, std::function<void()> closeListener = {});

}  // namespace gameUiMod
