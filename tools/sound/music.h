#pragma once

#include "dsp.h"
#include "score.h"

namespace sound {

// Plays a score of tunes and of the verses that arrange them, as one seamless loop.
Track performMusic(const Score& score);

}  // namespace sound
