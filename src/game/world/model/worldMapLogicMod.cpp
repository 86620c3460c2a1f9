#include "game/world/model/worldMapLogicMod.h"

#include "base/fault.h"

namespace worldMapLogicMod {

void updateMapElement() {
    notBuilt("worldMapLogicMod.updateMapElement");
}

void gotoPosition(int, int, bool) {
    notBuilt("worldMapLogicMod.gotoPosition");
}

void removePointData(int, int) {
    notBuilt("worldMapLogicMod.removePointData");
}

void setWatchTowerBuildingStatus(int, int, int) {
    notBuilt("worldMapLogicMod.setWatchTowerBuildingStatus");
}

void removePoint(int, int) {
    notBuilt("worldMapLogicMod.removePoint");
}

void addNewPointData(const Value&) {
    notBuilt("worldMapLogicMod.addNewPointData");
}

void addMapElement(int, int, bool) {
    notBuilt("worldMapLogicMod.addMapElement");
}

void addNewOtherMarchData(const IncomingMarch&) {
    notBuilt("worldMapLogicMod.addNewOtherMarchData");
}

void setPosOnFire(int, int, bool) {
    notBuilt("worldMapLogicMod.setPosOnFire");
}

void setPosOnSmoke(int, int) {
    notBuilt("worldMapLogicMod.setPosOnSmoke");
}

void setPlayerShield(int, int, bool) {
    notBuilt("worldMapLogicMod.setPlayerShield");
}

void setPlayerBattle(int, int, bool) {
    notBuilt("worldMapLogicMod.setPlayerBattle");
}

void setMonsterBattle(int, int, bool) {
    notBuilt("worldMapLogicMod.setMonsterBattle");
}

void setElementLifePercent(int, int, double) {
    notBuilt("worldMapLogicMod.setElementLifePercent");
}

void setResPosOccupy(int, int, Occupier) {
    notBuilt("worldMapLogicMod.setResPosOccupy");
}

void openHorizon(int, int, int, bool) {
    notBuilt("worldMapLogicMod.openHorizon");
}

void closeHorizon(int, int, int, bool) {
    notBuilt("worldMapLogicMod.closeHorizon");
}

}  // namespace worldMapLogicMod
