#include "game/rules/allianceRecords.h"

#include "core/runtime/roleData.h"

void fromValue(const Value& value, AllianceApplications& applications) {
    record::merge(applications.own, value);
}

namespace runtime::data {
ROLE_DATA(TbAllianceMember);
ROLE_DATA(TbAlliance);
ROLE_DATA(TbAllianceApply);
ROLE_DATA(TbAllianceHelp);
ROLE_DATA(TbAllianceBuilding);
}  // namespace runtime::data
