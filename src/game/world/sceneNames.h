#pragma once

#include <functional>
#include <string>

#include "game/common/map/mapPopup.h"
#include "game/rules/mapPoint.h"
#include "game/rules/marchRecords.h"
#include "game/world/model/cfgTransMod.h"
#include "platform/scene.h"

namespace positionInfoDialog {

/// The mine menu's bubble is 472 high; the details of a mine whose gathering has ended open it 452 high.
void showMineRules(double height = 472);
/// How the own army's gathering goes; if that has ended, what can be done with the mine.
void showResDetailDialog(const MapPoint& mine);
/// Brings a gathering army home, after a question if it has not finished.
void recallGatherers(const Row<FightRecord>& march);

/// The small picture of what the mine yields.
std::string yieldIcon(const MapPoint& mine);

}  // namespace positionInfoDialog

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

/// The world map's overlays.
namespace worldScenes {

inline constexpr scenes::Door<> collect{"scene.worldMap.collectScene"};

}  // namespace worldScenes

/// What a tap on scenery, a fixed building or a bandit fort shows.
namespace buildingInfoDialog {

struct Options {
    /// Both are object ids of fixed buildings, or 0.
    int buildingId = 0;
    int dialogId = 0;
    Ref<const DungeonFortRow> fortCfg;
};

void create(const Options& options);
/// The dialog of the fixed building on the tile; nothing when none stands there.
void openAt(int x, int y);

}  // namespace buildingInfoDialog

/// Shows a monster of the world map, and offers to attack it.
namespace monsterInfoDialog {

void create(const Row<MapPoint>& monster);

}  // namespace monsterInfoDialog
