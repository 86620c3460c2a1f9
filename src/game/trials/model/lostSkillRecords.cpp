#include "game/trials/model/lostSkillRecords.h"

#include "core/runtime/roleData.h"

namespace runtime::data {
ROLE_DATA(TbLostSkill);
}
