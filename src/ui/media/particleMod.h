/*
 * Offers the kinds of particle emitter and the function that places one in a group.
 */
#pragma once

#include "platform/particles/emitter.h"

namespace particleMod {

// The numbers are positions in the list of file names, so a new kind needs its name at the same
// place there.
enum class Kind {
    wolfEye = 1,
    candleFire = 2,
    candleFireLight = 3,
    techDrawerLight = 4,
    charcoalFire = 5,
    chimney = 6,
    loadingBarLight = 7,
    dungeonFire = 8,
    loginEffect = 9,
    boxAwardLight = 10,
    boatEffect = 11,
    homeGiftEffect = 12,
    rankBuildingTop = 13,
    rankBuildingMid = 14,
    rankBuildingBottom = 15,
    skillUseEffect = 16,
    noticeEffect = 17,
    loginFire = 18,
};

/// Emits until it is removed.
Emitter create(const Group& parent, Kind kind, Point position = {});

}  // namespace particleMod
