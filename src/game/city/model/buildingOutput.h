#pragma once

#include <array>

#include "game/rules/tableTypes.h"

/// What the buildings produce in an hour, and what they store. A building counts at the level that it has reached.
namespace buildingMod {

/// A percentage for each of the five resources.
using ResPercents = std::array<double, 5>;

struct OutputCapacity {
    std::int64_t output = 0;
    std::int64_t capacity = 0;
};

/// Of one resource building, with the percentages and the fixed parts of the buffs.
OutputCapacity getResBuildingOutputCapacity(int position);

/// Of the whole city: before the buffs, their percentages, and with those. Their fixed parts do not count here.
ResVector getAllResourceBaseOutput();
ResPercents getAllResourceOutputAddition();
ResVector getAllResourceOutput();

ResVector getAllResourceBaseCapacity();
ResPercents getAllResourceCapacityAddition();
ResVector getAllResourceCapacity();

/// How much of each resource the storehouse protects.
std::int64_t caculateStoreProtectNum();

}  // namespace buildingMod
