/*
 * Settles a percentage chance with at most one seeded draw.
 */
#include "game/rules/chance.h"

namespace logicMod {

bool ratioJudgement(battleRandom::Generator& generator, double percent) {
    if (percent <= 0) return false;
    if (percent >= 100) return true;
    // Draws run from 1 to 100, so 30 percent succeeds on 1 to 30, and 30.5 does no better.
    return generator.randint(100) <= percent;
}

}  // namespace logicMod
