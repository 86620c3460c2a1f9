#include "game/trials/model/trialsMod.h"

#include "base/fault.h"

namespace trialsMod {

void addTrialsAtkNum(int) {
    notBuilt("trialsMod.addTrialsAtkNum");
}

}  // namespace trialsMod
