#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display.h"

struct HelpDetails;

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

/// An applicant's power as the audit shows it: whole thousands and "K" above 100000.
std::string applicantPower(std::int64_t power);
/// What a call for help asks, from its type and `Extra`.
std::string helpWanted(int type, const HelpDetails& details);

}  // namespace allianceMapPanels
