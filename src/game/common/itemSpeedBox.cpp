#include "game/common/itemSpeedBox.h"

#include "base/fault.h"

Group gameUiMod::createItemSpeedBox(const ItemSpeedOptions&) {
    notBuilt("gameUiMod.createItemSpeedBox");
    return {};
}
