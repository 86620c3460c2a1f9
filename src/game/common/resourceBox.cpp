#include "game/common/resourceBox.h"

#include "base/fault.h"

void gameUiMod2::getResourceBox(int, std::int64_t, std::function<void()>) {
    notBuilt("gameUiMod2.getResourceBox");
}
