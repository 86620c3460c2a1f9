#include "game/alliance/model/allianceMod.h"

#include "core/runtime/roleData.h"

namespace runtime::data {
ROLE_DATA(TbAllianceMember);
ROLE_DATA(TbAlliance);
}  // namespace runtime::data

namespace allianceMod {

using runtime::data::TbAlliance;
using runtime::data::TbAllianceMember;

std::optional<std::string> getAllianceInfo() {
    if (TbAllianceMember.AllianceId.empty()) return {};
    return TbAllianceMember.AllianceId;
}

void addAllianceMemberAtt(std::int64_t AllianceMembership::*field, std::int64_t amount) {
    TbAllianceMember.*field += amount;
}

void addAllianceAtt(std::int64_t Alliance::*field, std::int64_t amount) {
    TbAlliance.*field += amount;
}

}  // namespace allianceMod
