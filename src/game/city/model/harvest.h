#pragma once

#include <vector>

#include "game/city/model/buildingActions.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/tableTypes.h"

/// Collecting what the resource buildings have produced.
namespace buildingMod {

/// Whether a fifth of an hour's output waits, whatever the building is doing.
bool isWorthHarvesting(const Building& building);
/// What a harvest would bring now.
std::int64_t getHarvestAmount(const Building& building);

/// The idle buildings that are worth harvesting, in the order of their list.
std::vector<int> getCanHarvestPos();

/// `callback` runs while the role still has the old amounts; `onFailure` after a refusal or a dropped request.
void getHarvest(const std::vector<int>& positions, netProtocol::Callback<HarvestReply> callback = {},
                std::function<void()> onFailure = {});

/// Queues a tapped building. A run of taps leaves as one request, two seconds after the last, one at a time.
/// `tapTime` is on the device's clock.
void addResPosInList(int position, std::int64_t tapTime);
/// Forgets the queued taps, at logout.
void cleanHarvestBatch();

/// Harvests everything that can be, or tells that there is nothing. `onGain` gets what each resource has gained.
void getAllCollect(std::function<void(const ResVector& gains)> onGain = {});

}  // namespace buildingMod
