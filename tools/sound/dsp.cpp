/*
 * Builds and finishes stereo recordings out of float samples, with a noise source and a filter to
 * shape notes. Track mixes notes in at their start times; its other methods then work on the whole
 * recording in place. They rely on left and right having one length, which the methods here keep.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace sound {
namespace {

// Starts just above zero, so that callers can divide by the peak of a silent or empty recording.
float peakOf(const Samples& samples) {
    float peak = 1e-9f;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// One wall of the hall: an echo that repeats, duller each time.
void addEchoes(const Samples& dry, Samples& wet, std::size_t delay) {
    constexpr float feedback = 0.84f;
    constexpr float brightness = 0.6f;
    constexpr float denormalGuard = 1e-12f;
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0, tap = 0; i < dry.size(); ++i) {
        wet[i] += line[tap];
        dulled += brightness * (line[tap] - dulled);
        // The tiny constant keeps a fading echo from sinking into denormal floats, which many
        // processors handle slowly.
        line[tap] = dry[i] + feedback * dulled + denormalGuard;
        if (++tap == delay) tap = 0;
    }
}

// Smears echoes in time without colouring them.
void diffuse(Samples& samples, std::size_t delay) {
    Samples line(delay);
    std::size_t tap = 0;
    for (float& sample : samples) {
        const float delayed = line[tap];
        // Feeding back and subtracting the same 0.5 makes an all-pass filter: each frequency keeps
        // its level and only its timing shifts.
        line[tap] = sample + 0.5f * delayed;
        sample = delayed - 0.5f * line[tap];
        if (++tap == delay) tap = 0;
    }
}

void addHall(Samples& samples, double amount, std::size_t spread) {
    Samples wet(samples.size());
    for (std::size_t delay : {1301u, 1439u, 1571u, 1697u, 1867u, 2053u}) addEchoes(samples, wet, delay + spread);
    for (std::size_t delay : {557u, 347u, 113u}) diffuse(wet, delay + spread);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += static_cast<float>(0.2 * amount) * wet[i];
}

}  // namespace

double transpose(double hertz, double semitones) {
    return hertz * std::exp2(semitones / 12);
}

double Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483648.0 - 1;
}

void BandPass::tune(double hertz, double sharpness) {
    // The cap at 0.45 of the sample rate, 19845 Hz, keeps the tangent away from its pole at half
    // the rate.
    step_ = std::tan(std::numbers::pi * std::min(hertz / sampleRate, 0.45));
    damping_ = 1 / sharpness;
}

double BandPass::filter(double input) {
    const double band = (band_ + step_ * (input - low_)) / (1 + step_ * (step_ + damping_));
    band_ = 2 * band - band_;
    low_ += 2 * step_ * band;
    // Scaling by the damping gives a tone at the tuned pitch a gain of 1, whatever the sharpness.
    return band * damping_;
}

void normalise(Samples& samples) {
    const float peak = peakOf(samples);
    for (float& sample : samples) sample /= peak;
}

void Track::add(const Samples& note, double start, double gain, double pan) {
    const std::size_t offset = sampleCount(std::max(0.0, start));
    left.resize(std::max(left.size(), offset + note.size()));
    right.resize(left.size());
    // Pan -1, 0 and 1 give angles of 0, 45 and 90 degrees; in the middle both sides get 0.71 of
    // the gain, so the total power stays the same.
    const double angle = (pan + 1) * turn / 8;
    const auto leftGain = static_cast<float>(gain * std::cos(angle));
    const auto rightGain = static_cast<float>(gain * std::sin(angle));
    for (std::size_t i = 0; i < note.size(); ++i) {
        left[offset + i] += note[i] * leftGain;
        right[offset + i] += note[i] * rightGain;
    }
}

void Track::reverberate(double amount) {
    if (amount <= 0) return;
    left.resize(left.size() + sampleCount(2));
    right.resize(left.size());
    addHall(left, amount, 0);
    addHall(right, amount, 37);
}

void Track::loopAt(double seconds) {
    const std::size_t length = std::max<std::size_t>(1, sampleCount(seconds));
    for (Samples* side : {&left, &right}) {
        // With a length of 100, sample 250 lands on 50, so a tail longer than the loop folds over
        // more than once.
        for (std::size_t i = length; i < side->size(); ++i) (*side)[i % length] += (*side)[i];
        side->resize(length);
    }
}

void Track::trimSilence() {
    const float audible = 0.004f * std::max(peakOf(left), peakOf(right));
    while (!left.empty() && std::abs(left.back()) < audible && std::abs(right.back()) < audible) {
        left.pop_back();
        right.pop_back();
    }
}

void Track::master(double level) {
    constexpr double easeIn = 0.0005;
    constexpr double easeOut = 0.012;
    const double gain = level / std::max(peakOf(left), peakOf(right));
    for (Samples* side : {&left, &right}) {
        for (std::size_t i = 0; i < side->size(); ++i) {
            // The first and last samples get a factor of 0; the rise takes about 22 samples and
            // the fall about 529.
            const double ease = std::min({1.0, secondsAt(i) / easeIn, secondsAt(side->size() - 1 - i) / easeOut});
            (*side)[i] *= static_cast<float>(gain * ease);
        }
    }
}

}  // namespace sound
