#pragma once

namespace trialsMod {

/// Adds challenges, beyond the cap if need be.
void addTrialsAtkNum(int number);

}  // namespace trialsMod
