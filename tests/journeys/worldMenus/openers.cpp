/*
 * Pairs names with callbacks that open a mine's details, the recall dialog of a march and a
 * building's information.
 */
#include "tools/drive/openers.h"

#include "game/common/speedUpCallBackDialog.h"
#include "game/world/model/mapDataMod.h"
#include "game/world/sceneNames.h"

namespace {

void openMineDetails(const Value& params) {
    // The tile must already be in the map data, since the point found is dereferenced.
    positionInfoDialog::showResDetailDialog(*mapDataMod::getPoint(params["X"].asInt(), params["Y"].asInt()));
}

void openRecall(const Value& params) {
    speedUpCallBackDialog::newBuyCallBackDialog(WireId(params["Id"]));
}

void openBuildingInfo(const Value& params) {
    buildingInfoDialog::create({.dialogId = params["Id"].asInt()});
}

const drive::Opener mineDetails{"mineDetails", openMineDetails};
const drive::Opener recallMarch{"recallMarch", openRecall};
const drive::Opener buildingInfo{"buildingInfo", openBuildingInfo};

}  // namespace
