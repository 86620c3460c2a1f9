#pragma once

#include <string>

#include "standin/game.h"

namespace drive {

/// A line for each figure on which the client and the stand-in disagree: the lord's wealth and growth, the guards, the
/// bag, the marches and the towers. Empty when they agree.
std::string disagreements(standin::Game& game);

}  // namespace drive
