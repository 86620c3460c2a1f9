// The alliance's part of the login reply, and what the member holds of its currencies.
#include "core/runtime/runtime.h"
#include "game/common/model/loginData.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/prices.h"

namespace {

void readAlliance(const Value& data) {
    using namespace runtime::data;
    using loginMod::copy, loginMod::copyIfPresent;
    copy(IsSignInAlliance, data["IsSignInAlliance"]);
    copyIfPresent(TbAllianceMember, data["TbAllianceMember"]);
    copyIfPresent(TbAlliance, data["TbAlliance"]);
    copyIfPresent(TbAllianceBuilding, data["TbAllianceBuilding"]);
    copyIfPresent(TbAllianceApply.own, data["TbAllianceApply"]);
    copy(TbAllianceApply.ApplyNum, data["ApplyNum"]);
    copy(TbAllianceHelp.CanHelpNum, data["CanHelpNum"]);
}

// What a price in the alliance's currencies is paid from: the member's own notes and contribution.
const hookWiring::Answer answer{[] {
    prices::allianceHolding = [](enums::goodsType currency) {
        const auto& member = runtime::data::TbAllianceMember;
        return currency == enums::goodsType::DONATE ? member.TotalDonate : member.Bill;
    };
}};

}  // namespace

const loginMod::ReadsLoginData readsAlliance{loginMod::LoginStep::records, readAlliance};
