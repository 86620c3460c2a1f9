#pragma once

#include <functional>

#include "game/dungeon/model/worldBossRecords.h"
#include "platform/display.h"

namespace worldBossUi {

/// A boss's figure for the world map. `takeAway` removes it from its building, once the boss has been killed.
Group createMapWorldBoss(const Row<WorldBoss>& boss, std::function<void()> takeAway);

}  // namespace worldBossUi
