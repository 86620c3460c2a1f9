// The technologies that the login reply brings.
#include "game/rules/techRecords.h"

#include "game/common/model/loginData.h"

const loginMod::ReadsLoginData readsTechs{loginMod::LoginStep::records, "TbTech", runtime::data::TbTechLevel};
