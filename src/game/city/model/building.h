#pragma once

#include <optional>
#include <vector>

#include "game/rules/buildingRecords.h"

/// The changes of the building records in answer to requests, each followed by its event. A position without a record
/// changes nothing.
namespace models::building {

/// Starts a construction. `nowTime` is when the player confirmed it. A record that is there keeps its type and level.
void addBuildingData(int position, int type, const std::string& nowTime, std::string endTime);

void buildingUpgrade(int position, std::string endTime);
void speedBuildingLvUp(int position, std::string endTime);
/// Ends the upgrade at that level, or at the next.
void buildingLvUp(int position, std::optional<int> level = {});

/// Only resource buildings are ever removed.
void buildingRemove(int position);

/// Empties the buildings, which produce again from `time`.
void getHarvest(const std::vector<int>& positions, const std::string& time);

}  // namespace models::building
