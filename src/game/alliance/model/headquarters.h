#pragma once

#include <string>

#include "game/rules/allianceRecords.h"

/// The alliance's headquarters as a point of the world map.
namespace allianceMod {

Row<AllianceBuilding> getAllianceMainBuildingInfo();

/// Both are for the leader and the deputies only.
bool checkCanBuildMain();
bool checkCanMoveMain();

/// Hands the point to the world map.
void buildAllianceMainCity(int x, int y, const std::string& id);
/// Moves the headquarters' record, or makes one with that id.
void updateAllnMainInfo(int x, int y, const std::string& id = {});

/// Record and draw a set-up or a relocation that the server has accepted.
void handleAfterAllnMainBuild(int x, int y, const std::string& officeId);
void handleAfterAllnMainMove(int x, int y);

}  // namespace allianceMod
