/*
 * Makes the samples of one note in one of three ways, according to the table in which the
 * instrument's name is found. Struck bodies are sums of dying sines plus a burst of noise, bent in
 * pitch afterwards; voices are harmonics shaped as they are computed; rushes are noise through a
 * moving filter. The tables hold all that tells one instrument from another, and playNote brings
 * each result to the same peak, whichever way it was made.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <stdexcept>
#include <utility>

namespace sound {
namespace {

// One way in which a body vibrates: a multiple of the note's pitch that dies away in `ring` seconds.
struct Mode {
    double ratio;
    double gain;
    double ring;
};

// Plucked or struck: a set of modes and the noise of the blow.
struct Body {
    std::vector<Mode> modes;
    // The strength of the blow's noise beside the modes; 0 leaves the modes alone.
    double knock = 0;
    double knockHertz = 3000;
    double knockRing = 0.02;
    // Semitones that the pitch sags just after the blow, as a drum's skin does.
    double sag = 0;
};

// Blown, bowed or sung: harmonics that hold for the length of the note.
struct Voice {
    // The first gain belongs to the note's own pitch, the second to twice that pitch, and so on.
    std::vector<double> harmonics;
    // Attack and release are divisors in sustain, so neither may be 0.
    double attack = 0.06;
    double release = 0.12;
    double vibrato = 0.18;  // semitones
    double vibratoHertz = 5.2;
    double scoop = 0;  // semitones below its pitch at which the note starts
    double breath = 0;
};

// Filtered noise, centred on the note's pitch.
struct Rush {
    double sharpness = 1;
    double crest = 0.4;  // the share of the length after which it is loudest
    // At 0 the noise is one unbroken stream; above 0 it is cut into bursts that each die away.
    double grainsPerSecond = 0;
    double grainRing = 0.01;
    bool evenGrains = false;
};

std::vector<Mode> stringModes(int count, double pluckPoint, double dullness, double ring) {
    constexpr double stiffness = 0.00012;
    std::vector<Mode> modes;
    // A mode that has a node where the string is plucked stays silent: with a pluck point of 0.2,
    // as for the qin, the sine is zero for modes 5 and 10. Stiffness stretches the upper modes, so
    // that mode 14 lies at 14.16 times the pitch instead of 14. They also die sooner: of a ring of
    // 3.6 seconds, mode 2 keeps 2.54 and mode 14 only 0.56.
    for (int n = 1; n <= count; ++n) {
        const double gain = std::sin(turn / 2 * n * pluckPoint) / std::pow(n, dullness);
        modes.push_back({n * std::sqrt(1 + stiffness * n * n), gain, ring / (1 + 0.42 * (n - 1))});
    }
    return modes;
}

// A sheet of bronze has many modes and no harmony among them.
std::vector<Mode> plateModes(int count, double dullness, double ring) {
    Noise scatter;
    // The first mode is fixed at the note's own pitch, so that the sheet still answers to the
    // pitch asked for; only the later ones are scattered.
    std::vector<Mode> modes{{1, 1, ring}};
    for (int n = 2; n <= count; ++n) {
        const double ratio = 1 + 0.47 * (n - 1) + 0.21 * scatter.next();
        // Higher modes ring for less time: one at four times the pitch lasts half as long as the
        // first.
        modes.push_back({ratio, (0.7 + 0.3 * scatter.next()) / std::pow(ratio, dullness), ring / std::sqrt(ratio)});
    }
    return modes;
}

const std::map<std::string, Body> bodies = {
    {"zheng", {stringModes(14, 0.14, 1.25, 3.6), 0.08, 3200, 0.012, 0.12}},
    {"pipa", {stringModes(14, 0.09, 0.95, 1.2), 0.18, 2600, 0.012, 0.2}},
    {"qin", {stringModes(10, 0.2, 1.35, 4.5), 0.03, 900, 0.03}},
    {"drum", {{{1, 1, 0.7}, {1.59, 0.5, 0.35}, {2.14, 0.35, 0.22}, {2.65, 0.2, 0.15}}, 0.9, 700, 0.06, 6}},
    {"tom", {{{1, 1, 0.25}, {1.59, 0.5, 0.15}, {2.3, 0.3, 0.1}}, 0.8, 1600, 0.03, 3}},
    {"thud", {{{1, 1, 0.2}, {1.8, 0.5, 0.1}}, 2.5, 500, 0.12, 10}},
    {"gong", {plateModes(22, 0.9, 4.5), 0.25, 1400, 0.8, 0.7}},
    {"cymbal", {plateModes(26, 0.1, 1.3), 9, 6500, 0.8}},
    {"bell", {{{1, 1, 3}, {1.004, 0.5, 3}, {2, 0.4, 2}, {2.4, 0.35, 1.4}, {3.01, 0.3, 1}, {4.3, 0.2, 0.5}}, 0.2}},
    {"chime", {{{1, 1, 1.3}, {2.76, 0.25, 0.5}, {5.4, 0.08, 0.2}}, 0.05, 6000}},
    {"wood", {{{1, 1, 0.1}, {2.57, 0.4, 0.05}, {4.1, 0.2, 0.03}}, 0.7, 2400, 0.012}},
    {"stone", {{{1, 1, 0.05}, {1.7, 0.8, 0.05}, {2.9, 0.6, 0.04}}, 4, 1800, 0.05}},
    {"steel", {{{1, 1, 0.8}, {1.51, 0.7, 0.6}, {2.32, 0.8, 0.5}, {3.43, 0.5, 0.3}, {4.9, 0.3, 0.2}}, 2, 4500, 0.03}},
    {"coin", {{{1, 1, 0.35}, {1.73, 0.6, 0.25}, {2.33, 0.5, 0.2}}, 0.4, 7000, 0.01}},
    {"cup", {{{1, 1, 0.5}, {1.01, 0.6, 0.45}, {2.6, 0.5, 0.2}, {4.7, 0.2, 0.08}}, 0.5, 5000, 0.008}},
    {"hoof", {{{1, 1, 0.07}, {1.45, 0.7, 0.05}, {0.3, 0.8, 0.09}}, 1.6, 1100, 0.04, 3}},
    {"bubble", {{{1, 1, 0.13}}, 0, 0, 0.01, -9}},
};

// A field that is not named keeps the default from Voice, so changing a default there alters every
// instrument here that leaves it out.
const std::map<std::string, Voice> voices = {
    {"flute", {.harmonics = {1, 0.3, 0.18, 0.05, 0.03}, .scoop = 0.35, .breath = 0.5}},
    {"xiao", {.harmonics = {1, 0.12, 0.1, 0.02}, .attack = 0.12, .release = 0.25, .scoop = 0.25, .breath = 0.8}},
    {"erhu",
     {.harmonics = {0.8, 1, 0.55, 0.3, 0.34, 0.18, 0.1, 0.06, 0.03},
      .attack = 0.1,
      .release = 0.16,
      .vibrato = 0.26,
      .vibratoHertz = 5.8,
      .scoop = 0.8,
      .breath = 0.15}},
    {"sheng", {.harmonics = {1, 0.4, 0.25, 0.12, 0.05}, .attack = 0.7, .release = 0.9, .vibrato = 0.03}},
    {"horn", {.harmonics = {1, 0.9, 0.7, 0.5, 0.32, 0.2, 0.1, 0.05}, .release = 0.2, .vibrato = 0.06, .scoop = 1.4}},
    {"shout",
     {.harmonics = {0.5, 0.5, 0.7, 1, 0.9, 0.5, 0.6, 0.4, 0.15, 0.1, 0.08, 0.1, 0.15, 0.12},
      .attack = 0.025,
      .release = 0.08,
      .vibrato = 0.7,
      .vibratoHertz = 37,
      .scoop = 3,
      .breath = 3}},
    {"screech",
     {.harmonics = {1, 0.5, 0.2}, .attack = 0.03, .vibrato = 0.7, .vibratoHertz = 63, .scoop = 4, .breath = 1.5}},
    {"neigh", {.harmonics = {1, 0.8, 0.6, 0.3, 0.2}, .vibrato = 2.2, .vibratoHertz = 11, .scoop = 5, .breath = 2}},
};

const std::map<std::string, Rush> rushes = {
    {"whoosh", {.sharpness = 2.2, .crest = 0.55}},
    {"wind", {.sharpness = 7, .crest = 0.45}},
    {"hiss", {.sharpness = 0.9, .crest = 0.1}},
    {"rustle", {.sharpness = 0.8, .crest = 0.3, .grainsPerSecond = 160}},
    {"crackle", {.sharpness = 1.2, .crest = 0.25, .grainsPerSecond = 35, .grainRing = 0.004}},
    {"rubble", {.sharpness = 1.5, .crest = 0.1, .grainsPerSecond = 45, .grainRing = 0.025}},
    {"creak", {.sharpness = 14, .crest = 0.5, .grainsPerSecond = 48, .grainRing = 0.002, .evenGrains = true}},
    {"saw", {.sharpness = 2.5, .crest = 0.5, .grainsPerSecond = 110, .grainRing = 0.005, .evenGrains = true}},
};

// The factor by which each sample is quieter than the last, for a fall of 60 dB in `ring` seconds.
double decayPerSample(double ring) {
    return std::pow(0.001, 1 / (ring * sampleRate));
}

// Adds a dying sine by turning a point around the origin and shrinking it a little with each
// sample, which needs no sine call inside the loop. The imaginary part is what sounds; it starts
// at 0, so the mode sets in without a click.
void addMode(Samples& samples, double hertz, const Mode& mode) {
    const auto step = std::polar(decayPerSample(mode.ring), turn * hertz / sampleRate);
    double real = mode.gain;
    double imaginary = 0;
    // Past its ring the mode is 60 dB down and is dropped; the other bound keeps it within the
    // buffer.
    const std::size_t length = std::min(samples.size(), sampleCount(mode.ring));
    for (std::size_t i = 0; i < length; ++i) {
        samples[i] += static_cast<float>(imaginary);
        // The old real part is still needed for the next imaginary one, so the new value waits in
        // nextReal.
        const double nextReal = real * step.real() - imaginary * step.imag();
        imaginary = real * step.imag() + imaginary * step.real();
        real = nextReal;
    }
}

// Replays the samples at a changing speed, which moves their pitch.
Samples bendPitch(const Samples& samples, const Note& note, double sag) {
    constexpr std::size_t samplesPerSpeed = 32;
    constexpr double sagTime = 0.035;
    Samples bent;
    double speed = 1;
    // The interpolation below reads the sample after `place`, hence the + 1. A raised pitch walks
    // through the samples faster, so the result is shorter than the input; fewer than two samples
    // give an empty result.
    for (double place = 0; place + 1 < static_cast<double>(samples.size()); place += speed) {
        if (bent.size() % samplesPerSpeed == 0) {
            // Time is counted in samples written, not in samples read, so the sag and the bend
            // take the same time however fast the input is used up.
            const double time = secondsAt(bent.size());
            // The sag is largest at the blow and falls to 37% of itself every 0.035 seconds. The
            // bend grows until `length` and then stays, since the body may ring on far beyond
            // that.
            speed = transpose(1, sag * std::exp(-time / sagTime) + note.bend * std::min(1.0, time / note.length));
        }
        const auto whole = static_cast<std::size_t>(place);
        const auto part = static_cast<float>(place - static_cast<double>(whole));
        // A straight line between neighbours: at place 10.25 the result is three quarters of
        // sample 10 and one quarter of sample 11.
        bent.push_back(samples[whole] + part * (samples[whole + 1] - samples[whole]));
    }
    return bent;
}

Samples strike(const Body& body, const Note& note, Noise& noise) {
    constexpr double highestAudible = 15000;
    // Long enough for the longest mode and for the knock. The knock's loop below writes without a
    // check of its own and relies on this.
    Samples samples(sampleCount(std::max(body.knockRing, std::ranges::max(body.modes, {}, &Mode::ring).ring)));
    for (const Mode& mode : body.modes) {
        // Modes at 15 kHz or above are left out, so a high note has fewer of them: a chime loses
        // its mode at 5.4 from about 2778 Hz upwards.
        if (note.hertz * mode.ratio < highestAudible) addMode(samples, note.hertz * mode.ratio, mode);
    }
    BandPass colour;
    colour.tune(body.knockHertz, 0.9);
    const double decay = decayPerSample(body.knockRing);
    double level = 3 * body.knock;
    for (std::size_t i = 0; i < sampleCount(body.knockRing); ++i, level *= decay) {
        samples[i] += static_cast<float>(level * colour.filter(noise.next()));
    }
    // The bend comes last and acts on the mix, so the knock shifts together with the modes.
    return bendPitch(samples, note, body.sag);
}

double waveAt(const std::vector<double>& harmonics, double phase) {
    // sin((n + 1)x) = 2 cos(x) sin(nx) - sin((n - 1)x), which spares a sine for each harmonic.
    const double twiceCosine = 2 * std::cos(phase);
    double below = 0;
    double sine = std::sin(phase);
    double sum = 0;
    for (double gain : harmonics) {
        sum += gain * sine;
        // Moves one harmonic up: `sine` takes the new value while `below` receives the old one. At
        // a quarter turn the sines run 1, 0, -1, so gains of 1, 0.3 and 0.18 sum to 0.82.
        below = std::exchange(sine, twiceCosine * sine - below);
    }
    return sum;
}

Samples sustain(const Voice& voice, const Note& note, Noise& noise) {
    constexpr std::size_t samplesPerControl = 16;
    constexpr double scoopTime = 0.045;
    constexpr double vibratoOnset = 0.45;
    // The release is added to the note's length, so that the fall begins when the length is over
    // and does not eat into it.
    Samples samples(sampleCount(note.length + voice.release));
    BandPass breath;
    breath.tune(2 * note.hertz, 2.5);
    double phase = 0;
    double hertz = 0;
    double level = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Pitch and level change slowly beside the wave itself, so they are worked out once in 16
        // samples and held in between.
        if (i % samplesPerControl == 0) {
            const double time = secondsAt(i);
            const double progress = std::min(1.0, time / note.length);
            // The vibrato takes 0.45 seconds to reach its full width, so a short note hardly
            // wavers.
            const double waver = std::min(1.0, time / vibratoOnset) * std::sin(turn * voice.vibratoHertz * time);
            hertz = transpose(note.hertz,
                              note.bend * progress + voice.vibrato * waver - voice.scoop * std::exp(-time / scoopTime));
            // The nearest of the two ends decides. When they overlap, full level is never reached:
            // a sheng note of 0.3 seconds lasts 1.2 in all, and its edge peaks at 0.75 after 0.525
            // seconds.
            const double edge = std::min({1.0, time / voice.attack, secondsAt(samples.size() - i) / voice.release});
            // The first factors round off the corners of the edge, the next lets the level sink to
            // 65% by the end of the length, and the last makes loudness waver with pitch.
            level = edge * edge * (3 - 2 * edge) * (1 - 0.35 * progress * progress) * (1 + 0.07 * waver);
        }
        // The phase is summed step by step, because computing it from the time and the current
        // pitch would make the wave jump whenever the pitch changes.
        phase += turn * hertz / sampleRate;
        const double air = voice.breath * breath.filter(noise.next());
        samples[i] = static_cast<float>(level * (waveAt(voice.harmonics, phase) + air));
    }
    return samples;
}

Samples blow(const Rush& rush, const Note& note, Noise& noise) {
    Samples samples(sampleCount(note.length));
    BandPass colour;
    // Here `grainRing` is the time in which a grain falls to 37%, not by 60 dB as with
    // decayPerSample.
    const double grainDecay = std::exp(-1 / (rush.grainRing * sampleRate));
    double grain = 1;
    double nextGrain = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = secondsAt(i);
        const double progress = time / note.length;
        if (rush.grainsPerSecond > 0) {
            grain *= grainDecay;
            // The first grain starts at once, as `nextGrain` is 0. A new grain replaces what is
            // left of the last one instead of adding to it, so the level stays bounded when grains
            // overlap.
            if (time >= nextGrain) {
                const double unevenness = rush.evenGrains ? 0.15 : 0.95;
                grain = 1 - unevenness * std::abs(noise.next());
                // The gap varies around the even spacing, which for 48 grains a second is about 21
                // milliseconds.
                nextGrain = time + (1 + unevenness * noise.next()) / rush.grainsPerSecond;
            }
        }
        colour.tune(transpose(note.hertz, note.bend * progress), rush.sharpness);
        // Rises in a straight line to 1 at the crest and falls back to 0 at the end of the length.
        // The power of 1.5 below hollows both slopes: a swell of 0.5 becomes 0.35.
        const double swell = progress < rush.crest ? progress / rush.crest : (1 - progress) / (1 - rush.crest);
        samples[i] = static_cast<float>(swell * std::sqrt(swell) * colour.filter(grain * noise.next()));
    }
    return samples;
}

Samples synthesise(const std::string& instrument, const Note& note, Noise& noise) {
    // The tables are searched in this order, so a name entered in two of them would sound only as
    // the first.
    if (bodies.contains(instrument)) return strike(bodies.at(instrument), note, noise);
    if (voices.contains(instrument)) return sustain(voices.at(instrument), note, noise);
    if (rushes.contains(instrument)) return blow(rushes.at(instrument), note, noise);
    throw std::runtime_error("no instrument is called '" + instrument + "'");
}

}  // namespace

Samples playNote(const std::string& instrument, const Note& note, Noise& noise) {
    Samples samples = synthesise(instrument, note, noise);
    // Because of this, gains in the tables matter only in relation to each other within one
    // instrument; the loudness of a note is up to the caller.
    normalise(samples);
    return samples;
}

}  // namespace sound
