/*
 * Answers each of the four panel openers with a notBuilt report, marked as reached by a tap, and
 * an empty Group, so callers must not use the result unchecked.
 */
#include "game/alliance/screens/mapPanels.h"

#include "base/fault.h"

namespace allianceMapPanels {

Group openJoinAudit(std::shared_ptr<HallRecord>) {
    notBuilt("allianceMapPanels.openJoinAudit", fault::Reached::byTap);
    return {};
}

Group openWarList() {
    notBuilt("allianceMapPanels.openWarList", fault::Reached::byTap);
    return {};
}

Group openWarHistory() {
    notBuilt("allianceMapPanels.openWarHistory", fault::Reached::byTap);
    return {};
}

Group openHelpList() {
    notBuilt("allianceMapPanels.openHelpList", fault::Reached::byTap);
    return {};
}

}  // namespace allianceMapPanels
