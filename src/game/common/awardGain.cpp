#include "game/common/awardGain.h"

#include "base/fault.h"

void gameUiMod::showNewGettAwardEffect(const AwardGainOptions&) {
    notBuilt("gameUiMod.showNewGettAwardEffect");
}
