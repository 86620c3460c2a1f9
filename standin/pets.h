#pragma once

#include "standin/game.h"

namespace standin {

/// A pet's power from its `BeastQuality`, `Level`, `Rank` and `Class`: one rule for the player's pets and for those of
/// every other lord, so that the pets' rank list weighs them alike.
double petPower(const Value& pet);

}  // namespace standin
