#pragma once

#include "game/common/model/playerCard.h"

namespace gameUiMod {

/// What the own lord's fight power and leadership are made of, the battle statistics, and every buff.
void createFightBox(const PlayerCard& card);

}  // namespace gameUiMod
