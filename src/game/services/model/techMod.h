#pragma once

#include <functional>

#include "game/role/model/buffRecords.h"
#include "game/rules/techRecords.h"
#include "game/rules/techTables.h"

/// The research, as the rest of the client reaches it. A callback runs after the records have changed; a refusal is
/// shown instead.
namespace techMod {

/// Empty for a technique that was never studied.
Row<Tech> getTechInfo(int techId);

/// The studies that run, not counting a paused one.
int getUpgradeTechNum();
/// The techniques under study, in the order of their table.
std::vector<Ref<const TechnologyRow>> getUpgradeTechList();
bool isStudying(int techId);
/// Never below 0.
std::int64_t getStudySecondsLeft(int techId);
/// From 0 to 1, of the time before the buffs; so a buffed study starts partly done.
double getStudyProgress(int techId);
/// Empty at the highest level.
Ref<const TechLevelRow> getNextLevel(int techId);

enum class NodeState { unlock, buildingLock, preTechLock };

/// What keeps the next level from being studied, leaving resources aside. A technique that has never been studied is
/// `buildingLock` whatever it lacks.
NodeState getNodeState(int techId);

/// Sends nothing, and says so, when the research queue is full. `need` is what the level costs.
void techStudy(int techId, const ResVector& need, std::function<void()> callback = {});
void techStudySpeedUseGold(int techId, std::function<void()> callback = {});
void techStudySpeedUseItem(int techId, int itemId, std::int64_t number, std::function<void()> callback = {});

/// Asks for the outcome of the study from `level`. `onSettled` runs however the request ends.
void askTechUpgradeComplete(int techId, int level, std::function<void(bool isRefused)> onSettled);
/// Ends the study, takes the new buffs and announces the level.
void handleTechLevelUp(int techId, std::optional<int> level, const BuffMap& buffCache);

}  // namespace techMod
