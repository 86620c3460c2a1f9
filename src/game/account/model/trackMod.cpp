#include "game/account/model/trackMod.h"

#include "base/fault.h"

namespace trackMod {

void sceneTrack(int) {
    notBuilt("trackMod.sceneTrack");
}

}  // namespace trackMod
