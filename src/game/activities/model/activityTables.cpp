/*
 * Defines the one shared table of points per behaviour, which the header declares for other code
 * to read.
 */
#include "game/activities/model/activityTables.h"

namespace getSetting {
DesignTable<BehaviorPointRow> TcActivityBehaviorPoint{"TcActivityBehaviorPoint"};
}  // namespace getSetting
