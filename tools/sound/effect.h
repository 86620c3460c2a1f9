#pragma once

#include "dsp.h"
#include "score.h"

namespace sound {

// Plays a score whose lines are each an instrument and a run of pitches.
Track performEffect(const Score& score);

}  // namespace sound
