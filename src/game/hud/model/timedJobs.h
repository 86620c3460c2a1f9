#pragma once

#include <functional>

#include "game/rules/buildingRecords.h"

/// The server ends timed jobs on its own clock, but the client learns of it only by asking. Each poller here watches
/// one kind of job and is run once a second.
namespace timedJobs {

using Poller = std::function<void()>;

Poller newTechQueueItem();
Poller newDiscipleCureQueue();
Poller newTowerQueue();
Poller newTrialsQueue();
Poller newUpgradeQueue();
Poller newSkillQueue();

/// The buildings whose upgrade runs, home buildings first.
Rows<Building> upgradingBuildings();

}  // namespace timedJobs
