#pragma once

#include <string>

#include "game/rules/allianceRecords.h"

/// The alliance's headquarters; headquartersSite.h draws it on the world map.
namespace allianceMod {

Row<AllianceBuilding> getAllianceMainBuildingInfo();

/// Both are for the leader and the deputies only.
bool checkCanBuildMain();
bool checkCanMoveMain();

/// Moves the headquarters' record, or makes one with that id.
void updateAllnMainInfo(int x, int y, const std::string& id = {});

}  // namespace allianceMod
