#include "game/common/costDialog.h"

#include "base/fault.h"

Group gameUiMod::showCostGameGoldDialog(const CostDialogOptions&) {
    notBuilt("gameUiMod.showCostGameGoldDialog");
    return {};
}
void gameUiMod::showBuyPower(std::function<void()>) {
    notBuilt("gameUiMod.showBuyPower");
}
void gameUiMod::showIfNoPower() {
    notBuilt("gameUiMod.showIfNoPower");
}
