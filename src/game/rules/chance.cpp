#include "game/rules/chance.h"

#include "game/battle/model/battleRandom.h"

namespace logicMod {

bool ratioJudgement(double percent) {
    if (percent <= 0) return false;
    if (percent >= 100) return true;
    return battleRandom::randint(100) <= percent;
}

}  // namespace logicMod
