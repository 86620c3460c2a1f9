/*
 * Takes the march line's calls without drawing: creation reports to notBuilt and returns null, the
 * others do nothing.
 */
#include "game/trials/screens/trialsLine.h"

#include "base/fault.h"

namespace trialsLine {

Group createTrialsLine(const Group&, Point, Point) {
    notBuilt("trialsUi.createTrialsLine");
    return nullptr;
}

void setMovePhase(const Group&, std::int64_t, std::int64_t) {}

void clean(const Group&) {}

}  // namespace trialsLine
