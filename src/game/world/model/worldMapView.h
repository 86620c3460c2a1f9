#pragma once

#include <string>

#include "core/hooks.h"
#include "game/world/model/marchRoad.h"
#include "game/world/model/worldMapLogicMod.h"

/// What the world map's model asks of the map on screen; the world map scene answers each. Each acts on the map that is
/// drawn, whether it is the world's or a dungeon's: `worldMapLogicMod` decides when the world's news may touch it.
namespace worldMapView {

/// Whether the world map is the current scene.
inline Hook<bool()> isShown;
/// Scrolls the world map to a tile, if it is the current scene.
inline Hook<void(int x, int y, bool animate)> gotoPos;

/// Redraws the march lines.
inline Hook<void()> updateRoads;
inline Hook<void(MarchRoad road)> drawOthersRoad;
inline Hook<void(std::string id)> removeRoad;

/// Closes the tile's info, and takes its element off the map.
inline Hook<void(int x, int y)> removeElement;
/// Draws the known point of that tile on the world map, if it is the current scene.
inline Hook<void(int x, int y, bool showEffect)> addElement;

inline Hook<void(int x, int y, int status)> setWatchTowerStatus;
inline Hook<void(int x, int y, bool on)> setOnFire;
inline Hook<void(int x, int y)> setOnSmoke;
inline Hook<void(int x, int y, bool on)> setShield;
inline Hook<void(int x, int y, bool on)> setPlayerInBattle;
inline Hook<void(int x, int y, bool on)> setMonsterInBattle;
inline Hook<void(int x, int y, double fraction)> setLifePercent;
inline Hook<void(int x, int y, worldMapLogicMod::Occupier occupier)> setOccupier;

/// Opens or closes a visible square on the world map, if it is the current scene.
inline Hook<void(int x, int y, int halfWidth)> openHorizon;
inline Hook<void(int x, int y, int halfWidth)> closeHorizon;

}  // namespace worldMapView
