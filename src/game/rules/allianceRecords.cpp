/*
 * Holds the role's alliance records and the small helpers that read and credit them. An empty
 * AllianceId in TbAllianceMember means no alliance, and the membership tests rest on that field.
 */
#include "game/rules/allianceRecords.h"

#include "core/runtime/roleData.h"
#include "core/runtime/runtime.h"
#include "game/rules/rounding.h"

void fromValue(const Value& value, AllianceApplications& applications) {
    // The value is the list itself, so it goes into `own` and ApplyNum keeps its count.
    record::merge(applications.own, value);
}

namespace runtime::data {
ROLE_DATA(TbAllianceMember);
ROLE_DATA(TbAlliance);
ROLE_DATA(TbAllianceApply);
ROLE_DATA(TbAllianceHelp);
ROLE_DATA(TbAllianceBuilding);
}  // namespace runtime::data

namespace allianceMod {
namespace {

void add(std::int64_t& total, std::int64_t amount) {
    // Adding as doubles avoids signed overflow before roundDown() turns the sum back into an
    // integer. Beyond 2^53 single units can be lost.
    total = logicMod::roundDown(static_cast<double>(total) + static_cast<double>(amount));
}

}  // namespace

std::optional<std::string> getAllianceInfo() {
    if (runtime::data::TbAllianceMember.AllianceId.empty()) return {};
    return runtime::data::TbAllianceMember.AllianceId;
}

bool judgeAllianceMember(const std::optional<std::string>& allianceId) {
    // An empty optional equals no string, so it gives false even outside an alliance, where ""
    // gives true.
    return allianceId == runtime::data::TbAllianceMember.AllianceId;
}

void addAllianceMemberAtt(std::int64_t AllianceMembership::*field, std::int64_t amount) {
    add(runtime::data::TbAllianceMember.*field, amount);
}

void addAllianceAtt(std::int64_t Alliance::*field, std::int64_t amount) {
    add(runtime::data::TbAlliance.*field, amount);
}

bool checkIsNeverJoin() {
    return runtime::data::Role.JoinAllianceTime == 0;
}

}  // namespace allianceMod
