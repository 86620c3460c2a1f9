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

namespace runtime::data {
extern Rows<LostSkills> TbLostSkill;
}
