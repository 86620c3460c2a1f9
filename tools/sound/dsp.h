#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace sound {

constexpr int sampleRate = 44100;
constexpr double turn = 2 * std::numbers::pi;

using Samples = std::vector<float>;

inline std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * sampleRate);
}

inline double secondsAt(std::size_t sample) {
    return static_cast<double>(sample) / sampleRate;
}

double transpose(double hertz, double semitones);

// White noise that is the same on every machine, so that a score always gives the same file.
class Noise {
public:
    // Between -1 and 1.
    double next();

private:
    std::uint32_t state_ = 0x9e3779b9;
};

// A resonant filter whose pitch may move while it runs.
class BandPass {
public:
    void tune(double hertz, double sharpness);
    double filter(double input);

private:
    double step_ = 0;
    double damping_ = 1;
    double low_ = 0;
    double band_ = 0;
};

// Scales the samples so that the loudest is 1.
void normalise(Samples& samples);

// A stereo recording that grows as notes are laid on it.
struct Track {
    Samples left;
    Samples right;

    // `pan` runs from -1 (left) to 1 (right).
    void add(const Samples& note, double start, double gain, double pan);
    // Adds the echo of a hall, `amount` 0 to 1, and the time that it needs to die away.
    void reverberate(double amount);
    // Cuts the track to this length and lays what rang beyond it over the beginning.
    void loopAt(double seconds);
    void trimSilence();
    // Brings the peak to `level` and eases both ends, so that neither clicks.
    void master(double level);
};

}  // namespace sound
