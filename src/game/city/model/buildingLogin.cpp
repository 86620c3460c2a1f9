/*
 * Fills the two building lists and the sign-in flag from the login data, through a static object
 * that ties `readCity` to the records step.
 */
#include "game/rules/buildingRecords.h"

#include "core/runtime/roleData.h"
#include "core/runtime/runtime.h"
#include "game/common/model/loginData.h"

namespace runtime::data {
ROLE_DATA(TbHomeBuilding);
ROLE_DATA(TbResourceBuilding);
}  // namespace runtime::data

namespace {

void readCity(const Value& data) {
    using namespace runtime::data;
    using loginMod::copyIfPresent;
    copyIfPresent(TbHomeBuilding, data["TbHomeBuilding"]);
    copyIfPresent(TbResourceBuilding, data["TbResourceBuilding"]);
    copyIfPresent(runtime::ui.isSignInToday, data["IsSignInToday"]);
    // Reset at each reading; `getSignInInfo` sets it once the state has been fetched.
    runtime::ui.hasOpenSignInBox = false;
}

}  // namespace

const loginMod::ReadsLoginData readsCity{loginMod::LoginStep::records, readCity};
