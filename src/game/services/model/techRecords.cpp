#include "game/services/model/techRecords.h"

#include "core/runtime/roleData.h"
#include "game/login/model/loginData.h"

namespace runtime::data {
ROLE_DATA(TbTechLevel);
}

namespace {

void readTechs(const Value& data) {
    using namespace runtime::data;
    using loginMod::copyIfPresent;
    copyIfPresent(TbTechLevel, data["TbTech"]);
}

}  // namespace

const loginMod::ReadsLoginData readsTechs{loginMod::LoginStep::records, readTechs};
