/*
 * Finds the own army that gathers in a mine and estimates its yield from the server clock. The
 * yield grows evenly from the start of the gathering to its end.
 */
#include "game/world/model/gathering.h"

#include <algorithm>

#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/rules/rounding.h"
#include "game/world/model/formationRules.h"
#include "game/world/model/marchArithmetic.h"

namespace gathering {

Row<FightRecord> findMarch(MapTile mine) {
    for (const auto& march : runtime::data::TbFightRecord) {
        const bool isThere = MapTile{march->TargetX, march->TargetY} == mine;
        // The target alone is not enough, since an army in another status can name the same tile.
        if (isThere && march->Status == enums::fightStatus::COLLECT) return march;
    }
    return {};
}

Progress progressOf(const FightRecord& march, const MapPoint& mine) {
    const auto load = logicMod::getLoadNum(logicMod::generateFormation(march));
    const auto total = std::min(logicMod::getRealCollectNum(load, static_cast<int>(mine.type)), mine.resNum);
    const auto start = common::dateToSec(march.StartTime);
    const auto duration = static_cast<double>(common::dateToSec(march.EndTime) - start);
    const auto elapsed = static_cast<double>(serverClock::now() - start);
    // The clamp covers a clock outside the span, and a span without length counts as finished
    // instead of being divided by. After 900 of 3600 seconds a total of 1001 gives 250.
    const double share = duration > 0 ? std::clamp(elapsed / duration, 0.0, 1.0) : 1;
    return {.share = share, .gathered = logicMod::roundDown(static_cast<double>(total) * share), .total = total};
}

}  // namespace gathering
