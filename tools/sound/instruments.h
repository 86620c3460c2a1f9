#pragma once

#include <string>

#include "dsp.h"

namespace sound {

struct Note {
    double hertz = 440;
    // Seconds for which a wind, a bow or a noise is held. What is plucked or struck rings for its own time.
    double length = 0.3;
    // Semitones by which the pitch has moved at the end of `length`.
    double bend = 0;
};

// One note, with a peak of 1. Throws for an instrument that does not exist.
Samples playNote(const std::string& instrument, const Note& note, Noise& noise);

}  // namespace sound
