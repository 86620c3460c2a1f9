/*
 * Defines the alliance's runtime records, fills them from the login data and tells the price rules
 * what the member can pay. Login reading is registered for the records step, and the holding hook
 * reads the live member record at each call, so later changes to it count at once.
 */
#include "game/alliance/model/allianceRecords.h"

#include "core/runtime/roleData.h"
#include "core/runtime/runtime.h"
#include "game/common/model/loginData.h"
#include "game/rules/prices.h"

void fromValue(const Value& value, AllianceApplications& applications) {
    // Merges into the player's own applications only; ApplyNum stays untouched.
    record::merge(applications.own, value);
}

namespace runtime::data {
ROLE_DATA(TbAllianceMember);
ROLE_DATA(TbAlliance);
ROLE_DATA(TbAllianceApply);
ROLE_DATA(TbAllianceHelp);
ROLE_DATA(TbAllianceBuilding);
}  // namespace runtime::data

namespace {

void readAlliance(const Value& data) {
    using namespace runtime::data;
    using loginMod::copy, loginMod::copyIfPresent;
    copy(IsSignInAlliance, data["IsSignInAlliance"]);
    copyIfPresent(TbAllianceMember, data["TbAllianceMember"]);
    copyIfPresent(TbAlliance, data["TbAlliance"]);
    copyIfPresent(TbAllianceBuilding, data["TbAllianceBuilding"]);
    copyIfPresent(TbAllianceApply.own, data["TbAllianceApply"]);
    // The two counts lie beside the records in the login data, not inside them, so they are copied
    // one by one.
    copy(TbAllianceApply.ApplyNum, data["ApplyNum"]);
    copy(TbAllianceHelp.CanHelpNum, data["CanHelpNum"]);
}

// What a price in the alliance's currencies is paid from: the member's own notes and contribution.
const hookWiring::Answer answer{[] {
    prices::allianceHolding = [](enums::goodsType currency) {
        const auto& member = runtime::data::TbAllianceMember;
        // Any currency other than DONATE is answered with the notes.
        return currency == enums::goodsType::DONATE ? member.TotalDonate : member.Bill;
    };
}};

}  // namespace

const loginMod::ReadsLoginData readsAlliance{loginMod::LoginStep::records, readAlliance};
