#pragma once

#include "standin/game.h"

namespace standin {

/// What anyone may know of a lord of the save (a neighbour's record), and of the player.
Value lordCard(const Value& lord);
Value ownLordCard(Game& game);

}  // namespace standin
