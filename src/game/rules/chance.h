#pragma once

namespace logicMod {

/// The chance test of the battle rules. Only a chance strictly between 0 and 100 draws from the battle's generator.
bool ratioJudgement(double percent);

}  // namespace logicMod
