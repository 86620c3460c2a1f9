#pragma once

#include <string>

/// The alliance's headquarters as a point of the world map.
namespace allianceMod {

/// Hands the point to the world map.
void buildAllianceMainCity(int x, int y, const std::string& id);

/// Record and draw a set-up or a relocation that the server has accepted.
void handleAfterAllnMainBuild(int x, int y, const std::string& officeId);
void handleAfterAllnMainMove(int x, int y);

}  // namespace allianceMod
