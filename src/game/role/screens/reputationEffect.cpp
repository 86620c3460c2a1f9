/*
 * Draws nothing: it ignores its options and passes its own name to `notBuilt`.
 */
#include "game/role/screens/reputationEffect.h"

#include "base/fault.h"

Group levelMod::reputationEffect(const ReputationEffectOptions&) {
    notBuilt("levelMod.reputationEffect");
    return {};
}
