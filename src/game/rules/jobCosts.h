#pragma once

#include <cstdint>

namespace logicMod {

/// Ingots to finish a job at once: one for every started minute, at least 1. End times are in seconds.
std::int64_t getProduceCostGameGold(std::int64_t endTime);

}  // namespace logicMod
