#include "game/common/sectChange.h"

#include "base/fault.h"

Group gameUiMod2::changeRoleImage(const SectChangeOptions&) {
    notBuilt("gameUiMod2.changeRoleImage");
    return {};
}
