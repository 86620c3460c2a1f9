#pragma once

#include "standin/game.h"

namespace standin {

/// Every alliance of the world, strongest first, each with its `Rank`.
Value worldAlliances(Game& game);

}  // namespace standin
