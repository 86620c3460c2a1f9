#pragma once

#include <string>

#include "dsp.h"

namespace sound {

enum class Channels { Mono, Stereo };

// The bytes of an MP3 file. Its header gives the exact length, so that a decoder can loop it without a gap.
std::string encodeMp3(const Track& track, Channels channels);

}  // namespace sound
