#include "game/common/allianceCard.h"

#include "base/fault.h"

Group gameUiMod::createAllianceInfo(const AllianceInfoOptions&) {
    notBuilt("gameUiMod.createAllianceInfo");
    return {};
}
