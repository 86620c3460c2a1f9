#pragma once

#include <functional>

#include "game/world/model/mapPoint.h"
#include "game/world/screens/map/mapPopup.h"

struct FightRecord;
struct TowerReply;
struct WorldBoss;

/// The menus over the points of the world map. Each is built about its origin; the caller places it.
namespace positionInfoDialog {

MapPopup newResInfoDialog(const Row<MapPoint>& mine);
MapPopup newPlayerInfoDialog(const Row<MapPoint>& city, int masterId, int roleLevel);
MapPopup newArmyRoadInfoDialog(const Row<FightRecord>& recentFight);
MapPopup newDynFortDialog(const Row<MapPoint>& fort);
MapPopup newAllnMainDialog(const Row<MapPoint>& headquarters);
MapPopup newWatchTowerDialog(const Row<MapPoint>& tower, const TowerReply& state);
MapPopup newWorldBossInfoDialog(const Row<WorldBoss>& boss);
/// Over a stronghold of the open dungeon; the dungeon's screens build it.
MapPopup newDungeonStrongHold(const Row<MapPoint>& stronghold);
/// `relocate` offers to move the own city there.
MapPopup newBlankAreaDialog(int x, int y, std::function<void()> relocate);

}  // namespace positionInfoDialog
