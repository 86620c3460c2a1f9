#pragma once

#include <array>
#include <cstdint>

#include "base/record.h"

/// The lost skills of one troop class.
struct LostSkills {
    int JobId = 0;
    int Rank = 0;
    std::array<int, 6> Slot{};  ///< The skill mastered in each slot, or 0.
    std::array<double, 4> Attribute{};
    std::int64_t Power = 0;
};
RECORD(LostSkills, JobId, Rank, Slot, Attribute, Power)
/// Reads a record whose star rank is held to 0 to `highestStarRank`: the screens draw one star for each; and its
/// power to 0 to `mostLostSkillPower`, so that the role's total cannot overflow.
void fromValue(const Value& value, LostSkills& skills);

inline constexpr int highestStarRank = 8;
inline constexpr std::int64_t mostLostSkillPower = 1'000'000'000'000'000;

std::int64_t heldLostSkillPower(std::int64_t power);

/// A star rank as the client may draw it.
int heldStarRank(int rank);

namespace runtime::data {
extern Rows<LostSkills> TbLostSkill;
}
