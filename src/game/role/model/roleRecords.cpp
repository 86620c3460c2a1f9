/*
 * Copies the role's part of the login data into the shared runtime records: the role itself, its
 * titles, buffs, statuses and talents. The object at the end ties readRole to the role step of the
 * login.
 */
#include "core/runtime/runtime.h"
#include "game/common/model/loginData.h"
#include "game/role/model/activateSkillMod.h"
#include "game/role/model/buffRecords.h"
#include "game/role/model/roleSkillMod.h"
#include "game/rules/roleBuffRtUtils.h"

// The role itself comes first in a login: the others' records are worked out against it.
namespace {

void readRole(const Value& data) {
    using namespace runtime::data;
    using loginMod::copy, loginMod::copyIfPresent;
    copy(SequenceLoginDay, data["SequenceLoginDay"]);
    copy(TodayFirstLogin, data["TodayFirstLogin"]);
    copyIfPresent(Role, data["TbRole"]);
    // The merge must follow the copy of the role, so that the dynamic fields land on the new
    // record.
    record::merge(Role, data["TbRoleDynamicData"]);
    copyIfPresent(AddVipExp, data["AddVipExp"]);
    copyIfPresent(IsVipLvUp, data["IsVipLvUp"]);
    copy(CurrentTitleId, data["CurrentTitleId"]);
    // The login data is not asked for this one, so entries from before are dropped here.
    NewTitle.clear();

    copy(runtime::tBuffCache, data["NumericBuffCache"]);
    copy(runtime::tStatusCache, data["StatusCache"]);
    copyIfPresent(TbRoleBuff, data["TbRoleBuff"]);
    copy(runtime::tbRoleSkill, data["TbRoleSkill"]);
    copyIfPresent(TbSkill, data["TbSkill"]);
}

}  // namespace

const loginMod::ReadsLoginData readsRole{loginMod::LoginStep::role, readRole};
