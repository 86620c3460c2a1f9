#include "game/common/playerDialog.h"

#include "base/fault.h"

Group gameUiMod::showPlayerImformationDialog(const PlayerCard&, std::function<void()>) {
    notBuilt("gameUiMod.showPlayerImformationDialog");
    return {};
}
