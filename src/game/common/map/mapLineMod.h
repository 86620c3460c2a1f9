#pragma once

#include <functional>
#include <string>

#include "game/world/model/marchRoad.h"
#include "platform/display.h"

struct DungeonNpcMarch;

/// The roads of the marches on the open map. Without an open map nothing is drawn.
namespace mapLineMod {

/// Returns the layer of the roads, which belongs over the map and not into its scroll group.
Group initLineMod(std::function<Point(int x, int y)> tileToScreen);
void cleanAllMarchRoad();
/// After the map has moved.
void restAllMarchRoad();

/// Draws anew the player's own marches and those on the own city. Other players' roads stay.
void updateRoad();
/// Draws another player's march, unless it has ended or is drawn already.
void createOthersMarchRoad(const MarchRoad& road);

/// Draws anew all the marches of the open dungeon.
void updateDungeonRoad();
/// A march of the prologue's script (`isScripted`) is held by no list of the instance: its road outlives the
/// rebuilds, until it arrives or is removed by its id.
void createDungeonEnemyRoad(const Row<DungeonNpcMarch>& march, bool isFriend, bool isScripted = false);

/// Tells whether there was such a road.
bool removeRoadById(const std::string& id);
/// Removes all but other players' roads.
void removeSelfRoad();

}  // namespace mapLineMod
