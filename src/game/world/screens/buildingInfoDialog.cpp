#include "game/world/screens/buildingInfoDialog.h"

#include "base/fault.h"

void buildingInfoDialog::openAt(int, int) {
    notBuilt("buildingInfoDialog.openAt");
}
