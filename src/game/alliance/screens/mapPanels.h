#pragma once

#include <memory>

#include "platform/display.h"

struct HallRecord;

/// The panels that the left buttons of the headquarters map slide up over everything.
namespace allianceMapPanels {

/// The applications waiting for the audit; the panel writes the audit switch into the record.
Group openJoinAudit(std::shared_ptr<HallRecord> record);
/// The marches under way between members and others; it leads to the war history.
Group openWarList();
Group openWarHistory();
/// The members' calls for help.
Group openHelpList();

}  // namespace allianceMapPanels
