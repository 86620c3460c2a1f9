/*
 * Computes the power of guards per slot and sums the slots of a line-up.
 */
#include "game/rules/troopPower.h"

#include <algorithm>
#include <cmath>

#include "game/rules/rounding.h"
#include "game/rules/tableLookups.h"

namespace logicMod {

std::int64_t troopPower(int type, std::int64_t troops) {
    const auto row = getDiscipleCfg(type);
    const auto each = static_cast<double>(row ? row->FightPower : 0);
    // 16 guards of power 3 give 8 * 3 = 24. A negative count would make pow return NaN, hence the
    // max.
    return roundUp(std::pow(std::max<std::int64_t>(troops, 0), 0.75) * each);
}

std::int64_t getBattleArrayFightPower(const Formation& formation) {
    std::int64_t sum = 0;
    for (const auto& slot : formation) sum += troopPower(slot.type, slot.num);
    return sum;
}

}  // namespace logicMod
