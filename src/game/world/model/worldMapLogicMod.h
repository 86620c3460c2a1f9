#pragma once

#include <optional>
#include <string_view>

struct AreaData;
struct IncomingMarch;
struct MarchRoad;

/// How the rest of the client touches the world map. A change does nothing unless the map is the current scene.
namespace worldMapLogicMod {

/// Redraws the march lines.
void updateMapElement();
void gotoPosition(int x, int y, bool animate = false);
/// A coordinate as the player typed it, held within 0 to `largest`; nothing unless the text spells a number.
std::optional<int> typedCoordinate(std::string_view typed, int largest);
void removePoint(int x, int y);
/// Forgets the point, and leaves what is drawn.
void removePointData(int x, int y);
void setWatchTowerBuildingStatus(int x, int y, int status);

/// Merges points, grouped as in the reply of an area fetch, into those known.
void addNewPointData(const AreaData& points);
/// Draws the known point of that tile.
void addMapElement(int x, int y, bool showEffect = false);
/// Stores another player's march, and draws it.
void addNewOtherMarchData(const MarchRoad& road);
void addNewOtherMarchData(const IncomingMarch& march);

void setPosOnFire(int x, int y, bool on);
void setPosOnSmoke(int x, int y);
void setPlayerShield(int x, int y, bool on);
void setPlayerBattle(int x, int y, bool on);
void setMonsterBattle(int x, int y, bool on);
void setElementLifePercent(int x, int y, double fraction);

/// The mark on a mine: `nobody` for a free one, `hidden` for one in the fog.
enum class Occupier { self, other, alliance, nobody, hidden };
void setResPosOccupy(int x, int y, Occupier occupier);

/// Files or removes a visible square. With `live` the fog on the open map changes too.
void openHorizon(int x, int y, int halfWidth, bool live = false);
void closeHorizon(int x, int y, int halfWidth, bool live = false);

}  // namespace worldMapLogicMod
