#pragma once

#include <functional>
#include <optional>

#include "game/common/map/mapElement.h"
#include "game/world/model/worldMapLogicMod.h"

class CityElement;
class NpcBuildingElement;

/// Turns tiles into pooled display objects. While no map is open it finds nothing and its setters change nothing.
namespace mapElementMod {

/// Returns the root of the element layers, for the map's scroll group. `takeOffTile` serves `deleteElement`.
Group initAllCacheElement(std::function<void(int x, int y)> takeOffTile);
void cleanAllCacheElement();

/// Everything that a tile of the world, or of the border around it, shows.
TileContent getPosElement(int x, int y);
TileContent getDungeonElement(int x, int y, int mapStyle);
/// A new element for the tile's cached point. One that is placed already is refreshed instead, and not returned.
MapElement getServerPosElement(int x, int y);

MapElement createMapTerrain(int tileId, int direction = 1);
MapElement createMapDecorate(int decorationId);
MapElement createMapFog();

/// A player's city or a stronghold, but never a dynamic fort.
Shared<CityElement> findPlayer(int x, int y);
Shared<NpcBuildingElement> findNpcBuilding(int x, int y);
/// Takes the element off its tile and forgets its point.
void deleteElement(int x, int y);

// Each of these passes over a tile without an element of its kind.
void setResPosOccupy(int x, int y, worldMapLogicMod::Occupier occupier);
void setPlayerOnFire(int x, int y, bool isOn);
void setPlayerOnSmoke(int x, int y);
void setPlayerShield(int x, int y, bool isOn);
void setPlayerLifePercent(int x, int y, std::optional<double> fraction);
void setPlayerInBattle(int x, int y, bool isOn);
void setMonsterInBattle(int x, int y, bool isOn);
void setMonsterLifePercent(int x, int y, std::optional<double> fraction);
void setWatchTowerStatus(int x, int y, int status);

}  // namespace mapElementMod
