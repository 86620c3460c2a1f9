#pragma once

#include "standin/game.h"

namespace standin {

/// Starts the bonus or the war protection of a row of `TcItemResBuff` or `TcItemFightBuff`, and returns the reply's
/// `UpdateFields`. A fight buff replaces the running one of its kind; a resource buff of the same size adds its time.
Value startTimedBuff(Game& game, const Value& item, int number = 1);

}  // namespace standin
