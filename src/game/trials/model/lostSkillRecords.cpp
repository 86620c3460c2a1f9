#include "game/trials/model/lostSkillRecords.h"

#include "core/runtime/roleData.h"
#include "game/login/model/loginData.h"

namespace runtime::data {
ROLE_DATA(TbLostSkill);
}

const loginMod::ReadsLoginData readsLostSkills{loginMod::LoginStep::records, "TbLostSkill", runtime::data::TbLostSkill};
