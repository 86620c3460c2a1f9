#pragma once

#include <functional>

#include "game/role/model/buffRecords.h"
#include "game/services/model/techRecords.h"

/// The research, as the rest of the client reaches it.
namespace techMod {

/// Empty for a technique that was never studied.
Row<Tech> getTechInfo(int techId);

/// Asks for the outcome of the study from `level`. `onSettled` runs however the request ends.
void askTechUpgradeComplete(int techId, int level, std::function<void(bool isRefused)> onSettled);
/// Ends the study, takes the new buffs and announces the level.
void handleTechLevelUp(int techId, std::optional<int> level, const BuffMap& buffCache);

}  // namespace techMod
