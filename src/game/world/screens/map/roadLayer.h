#pragma once

#include "game/world/screens/map/marchRoadView.h"

// What the roads of the world and those of a dungeon share.
namespace mapLineMod {

/// The first road with that id.
Shared<MarchRoadView> findRoad(const std::string& id);

/// These give no road while no map is open.
Shared<MarchRoadView> addRoad(MapTile home, MapTile target, const Row<FightRecord>& march,
                              std::optional<RoadSide> side);
Shared<MarchRoadView> addOwnRoad(MapTile home, const Row<FightRecord>& march);
/// Replaces any road with its id.
Shared<MarchRoadView> addIncomingRoad(const IncomingMarch& march, RoadSide side);

/// What a marker needs of a march that is not the player's. One without a start time sets off now.
Row<FightRecord> foreignMarch(const std::string& id, enums::fightStatus status, const std::string& startTime,
                              const std::string& endTime);

}  // namespace mapLineMod
