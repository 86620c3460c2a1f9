#pragma once

#include "game/rules/battleRandom.h"

namespace logicMod {

/// The chance test of the battle rules. Only a chance strictly between 0 and 100 draws from the generator.
bool ratioJudgement(battleRandom::Generator& generator, double percent);

}  // namespace logicMod
