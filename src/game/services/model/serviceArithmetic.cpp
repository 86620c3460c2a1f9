/*
 * Works out what guards, cures and studies cost and how long they take, from the design tables and
 * the counts passed in. Recruiting goes through getActuallyTime, while cures and studies round
 * their table values themselves. Both ingot prices come from getProduceCostGameGold, which is fed
 * an end time in seconds.
 */
#include "game/services/model/serviceArithmetic.h"

#include <algorithm>

#include "core/common/dates.h"
#include "core/tables/getSettingMod.h"
#include "game/rules/rounding.h"
#include "game/rules/tableLookups.h"
#include "game/services/model/techMod.h"

namespace logicMod {

std::int64_t howManyDiscipleCanProduce(int discipleType, const ResVector& resources, std::int64_t cap) {
    const auto troop = getDiscipleCfg(discipleType);
    if (!troop) return 0;
    auto affordable = cap;
    for (std::size_t i = 0; i < resources.size(); ++i) {
        if (resources[i] < troop->Need[i]) return 0;
        // A need of 0 sets no limit and must not be divided by. With 100 and 90 in stock, needs of
        // 20 and 30 and a cap of 10, the result is min(10, 5, 3) = 3.
        if (troop->Need[i] > 0) affordable = std::min(affordable, resources[i] / troop->Need[i]);
    }
    return affordable;
}

std::int64_t getActuallyTime(const TimeRule& rule) {
    constexpr double percentPerLevel = 5;
    // Levels and VIP are added into one percentage before the cut: lv 2 with vipAdd 10 gives 5 * 2
    // + 10 = 20.
    const auto each = shortenByPercent(rule.base, percentPerLevel * rule.lv + rule.vipAdd);
    // The floor keeps a base or count of 0, such as that of an unknown guard type, from giving a
    // time of 0.
    return std::max<std::int64_t>(roundUp(static_cast<double>(each) * static_cast<double>(rule.num)), 1);
}

std::int64_t getDiscipleProduceTime(int discipleType, std::int64_t count) {
    const auto troop = getDiscipleCfg(discipleType);
    return getActuallyTime({.base = troop ? troop->ProduceTime : 0, .num = count});
}

CureNeed calCureDiscipleNeed(int discipleType, std::int64_t count) {
    const auto troop = getDiscipleCfg(discipleType);
    if (!troop) return {};
    const auto ratios = getSettingMod::getEnvCfg("CureNeedResRatio", std::array{0.5, 0.5, 0.5, 0.5, 0.5});
    const auto wounded = static_cast<double>(count);
    CureNeed need{.seconds = roundDown(troop->CureTime * wounded)};
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        // Rounded for the whole group, not for each guard: 3 guards that need 5 each at a ratio of
        // 0.5 come to 7.5, so 8. The seconds above round down instead.
        need.resources[i] = roundUp(static_cast<double>(troop->Need[i]) * wounded * ratios[i]);
    }
    return need;
}

std::optional<std::int64_t> getTechLevelUpNeedTime(int techId, int level) {
    // The row of the level to be reached holds the time. The 64-bit 1 keeps the sum from
    // overflowing at the largest int.
    const auto next = getSetting::TcTechLevel.at(techId, level + std::int64_t{1});
    if (!next) return {};
    return roundUp(next->UpgradeSecond);
}

std::int64_t getSpeedCureCostGold(std::int64_t endTime) {
    return getProduceCostGameGold(endTime);
}

std::int64_t getTechCostGameGold(int techId) {
    const auto tech = techMod::getTechInfo(techId);
    return getProduceCostGameGold(tech ? common::dateToSec(tech->UpgradeEndTime) : 0);
}

}  // namespace logicMod
