#include "game/trials/model/lostSkillRecords.h"

#include "core/runtime/roleData.h"
#include "game/login/model/loginData.h"

namespace runtime::data {
ROLE_DATA(TbLostSkill);
}

namespace {

void readLostSkills(const Value& data) {
    using namespace runtime::data;
    using loginMod::copyIfPresent;
    copyIfPresent(TbLostSkill, data["TbLostSkill"]);
}

}  // namespace

const loginMod::ReadsLoginData readsLostSkills{loginMod::LoginStep::records, readLostSkills};
