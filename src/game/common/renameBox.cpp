#include "game/common/renameBox.h"

#include "base/fault.h"

void gameUiMod2::roleRenameBox(std::function<void()>) {
    notBuilt("gameUiMod2.roleRenameBox");
}
