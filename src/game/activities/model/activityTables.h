#pragma once

#include <cstdint>

#include "core/tables/designTable.h"

/// The competition points of one unit of a behaviour.
struct BehaviorPointRow {
    int Id = 0;
    int BehaviorId = 0;
    int Attr = 0;  ///< A guard tier, a resource type or a bandit level; 0 where the behaviour has none.
    std::int64_t UnitPoint = 0;
};
RECORD(BehaviorPointRow, Id, BehaviorId, Attr, UnitPoint)

namespace getSetting {
extern DesignTable<BehaviorPointRow> TcActivityBehaviorPoint;
}  // namespace getSetting
