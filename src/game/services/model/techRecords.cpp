/*
 * Holds the research records and registers them for the login's records step.
 */
#include "game/services/model/techRecords.h"

#include "core/runtime/roleData.h"
#include "game/login/model/loginData.h"

namespace runtime::data {
ROLE_DATA(TbTechLevel);
}

const loginMod::ReadsLoginData readsTechs{loginMod::LoginStep::records, "TbTech", runtime::data::TbTechLevel};
