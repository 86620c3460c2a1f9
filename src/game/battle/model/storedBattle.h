#pragma once

#include <functional>
#include <string>

#include "game/rules/fightSetup.h"

namespace storedBattle {

/// Fetches a fight that the server has kept; a refusal is shown instead.
void fetch(const std::string& historyId, std::function<void(const FightInitData&)> onFetched);

}  // namespace storedBattle
