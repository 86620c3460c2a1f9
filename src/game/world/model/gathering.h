#pragma once

#include "game/rules/mapPoint.h"
#include "game/rules/marchRecords.h"

/// An own army at work in a mine.
namespace gathering {

/// Empty when none gathers there.
Row<FightRecord> findMarch(MapTile mine);

struct Progress {
    /// Of the time, from 0 to 1.
    double share = 0;
    std::int64_t gathered = 0;
    /// What the army can carry, or what is left in the mine if that is less.
    std::int64_t total = 0;
};
Progress progressOf(const FightRecord& march, const MapPoint& mine);

}  // namespace gathering
