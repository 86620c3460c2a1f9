/*
 * Holds the star rank and power of each lost skill record to their ranges as it is read, with the
 * same two functions that the request replies use, and registers TbLostSkill for the login data's
 * records step.
 */
#include "game/trials/model/lostSkillRecords.h"

#include <algorithm>

#include "core/runtime/roleData.h"
#include "game/common/model/loginData.h"

int heldStarRank(int rank) {
    return std::clamp(rank, 0, highestStarRank);
}

std::int64_t heldLostSkillPower(std::int64_t power) {
    return std::clamp<std::int64_t>(power, 0, mostLostSkillPower);
}

void fromValue(const Value& value, LostSkills& skills) {
    record::detail::Reader fields{value};
    visitFields(skills, fields);
    skills.Rank = heldStarRank(skills.Rank);
    skills.Power = heldLostSkillPower(skills.Power);
}

namespace runtime::data {
ROLE_DATA(TbLostSkill);
}

const loginMod::ReadsLoginData readsLostSkills{loginMod::LoginStep::records, "TbLostSkill", runtime::data::TbLostSkill};
