#include "game/common/awardBox.h"

#include "base/fault.h"

Group gameUiMod::show_awardBox(const AwardBoxOptions&) {
    notBuilt("gameUiMod.show_awardBox");
    return {};
}
