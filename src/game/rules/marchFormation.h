#pragma once

#include <cstdint>
#include <vector>

#include "game/rules/formation.h"
#include "game/rules/marchRecords.h"

namespace logicMod {

/// Always six slots; they are empty when a list is missing.
Formation generateFormation(const std::vector<int>& types, const std::vector<std::int64_t>& numbers);
Formation generateFormation(const FightRecord& march);

}  // namespace logicMod
