#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/jsonText.h"
#include "base/record.h"

inline constexpr int formationSlots = 6;

struct FormationSlot {
    int type = 0;  ///< The troop type; 0 for an empty slot.
    std::int64_t num = 0;
    int pos = 0;  ///< 1 to 3 in front, 4 to 6 behind.

    bool operator==(const FormationSlot&) const = default;
};
RECORD(FormationSlot, type, num, pos)

using Formation = std::vector<FormationSlot>;

/// Numbers of guards by troop type.
using TroopMap = JsonText<std::map<int, std::int64_t>>;
