/*
 * Defines the map menu functions as placeholders: each reports its own qualified name through
 * notBuilt and then returns an empty MapPopup. The parameters are unnamed because no body reads
 * them.
 */
#include "game/world/screens/positionInfoDialog.h"

#include "base/fault.h"

namespace positionInfoDialog {

MapPopup newResInfoDialog(const Row<MapPoint>&) {
    notBuilt("positionInfoDialog.newResInfoDialog");
    return {};
}

MapPopup newPlayerInfoDialog(const Row<MapPoint>&, int, int) {
    notBuilt("positionInfoDialog.newPlayerInfoDialog");
    return {};
}

MapPopup newArmyRoadInfoDialog(const Row<FightRecord>&) {
    notBuilt("positionInfoDialog.newArmyRoadInfoDialog");
    return {};
}

MapPopup newDynFortDialog(const Row<MapPoint>&) {
    notBuilt("positionInfoDialog.newDynFortDialog");
    return {};
}

MapPopup newAllnMainDialog(const Row<MapPoint>&) {
    notBuilt("positionInfoDialog.newAllnMainDialog");
    return {};
}

MapPopup newWatchTowerDialog(const Row<MapPoint>&, const TowerReply&) {
    notBuilt("positionInfoDialog.newWatchTowerDialog");
    return {};
}

MapPopup newWorldBossInfoDialog(const Row<WorldBoss>&) {
    notBuilt("positionInfoDialog.newWorldBossInfoDialog");
    return {};
}

// The relocate callback is dropped without being called, so nothing moves through this function.
MapPopup newBlankAreaDialog(int, int, std::function<void()>) {
    notBuilt("positionInfoDialog.newBlankAreaDialog");
    return {};
}

}  // namespace positionInfoDialog
