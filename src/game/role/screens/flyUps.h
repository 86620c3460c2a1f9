#pragma once

#include <cstdint>
#include <string>

#include "game/common/model/celebrate.h"
#include "platform/display.h"

namespace levelMod {

/// What finished buildings have brought. Each replaces its like, if that is still under way.
void showExpFlyUp(std::int64_t exp);
/// Lets the held-back fight power arrive when it lands on the top bar.
void showPowerFlyUp(std::int64_t power);

using ReputationEffectOptions = celebrate::AllianceGain;

/// A gain for the alliance, rising over the screen.
Group reputationEffect(const ReputationEffectOptions& options);

}  // namespace levelMod
