#pragma once

#include <cstdint>
#include <string>

#include "platform/display.h"

namespace levelMod {

/// What finished buildings have brought. Each replaces its like, if that is still under way.
void showExpFlyUp(std::int64_t exp);
/// Lets the held-back fight power arrive when it lands on the top bar.
void showPowerFlyUp(std::int64_t power);

struct ReputationEffectOptions {
    std::int64_t num = 0;
    /// The picture "text_effect_" and this stands before the number.
    std::string txt = "reputation";
    /// How far above the screen's middle it starts.
    double setY = 180;
    Millis delay = 1200ms;
};

/// A gain for the alliance, rising over the screen.
Group reputationEffect(const ReputationEffectOptions& options);

}  // namespace levelMod
