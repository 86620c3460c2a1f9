#include "game/common/refreshRedPointMod.h"

#include "base/fault.h"

void refreshRedPointMod::reflashAllRedBall() {
    notBuilt("refreshRedPointMod.reflashAllRedBall");
}
