/*
 * Prices an early finish by the server's clock.
 */
#include "game/rules/jobCosts.h"

#include <algorithm>

#include "game/rules/tableLookups.h"

namespace logicMod {

std::int64_t getProduceCostGameGold(std::int64_t endTime) {
    // Adding 59 rounds up: 61 seconds left give 120 / 60 = 2.
    return std::max<std::int64_t>((endTime - getNowServerTime() + 59) / 60, 1);
}

}  // namespace logicMod
