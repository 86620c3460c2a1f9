/*
 * Turns each line of a score into a run of notes on one track, then finishes the track as a whole.
 * One Noise serves all lines, so what a line draws depends on the lines before it. The room comes
 * before the loop or the trim, so that its echo is there when the end is settled.
 */
#include "effect.h"

#include "instruments.h"

namespace sound {
namespace {

void addRun(Track& track, const Line& line, Noise& noise) {
    const double step = line.number("step", 0.1);
    const double scatter = line.number("scatter", 0);
    const auto times = static_cast<int>(line.number("times", 1));
    double start = line.number("at", 0);
    double gain = line.number("gain", 1);
    for (int pass = 0; pass < times; ++pass) {
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            // A "-" takes up a step without sounding or fading: with a step of 0.2 and a fade of
            // 0.5, "C4 - E4" plays at 0 and 0.4 seconds with gains 1 and 0.5.
            if (line.words[i] != "-") {
                const Note note{transpose(hertzOf(line.words[i]), 3 * scatter * noise.next()),
                                line.number("length", 0.3), line.number("bend", 0)};
                track.add(playNote(line.word(0), note, noise), start + 0.4 * step * scatter * noise.next(), gain, 0);
                gain *= line.number("fade", 1);
            }
            start += step;
        }
    }
}

}  // namespace

Track performEffect(const Score& score) {
    Track track;
    Noise noise;
    for (const Line& line : score.lines) addRun(track, line, noise);
    track.reverberate(score.head.number("room", 0.08));
    if (const double loop = score.head.number("loop", 0); loop > 0) {
        track.loopAt(loop);
    } else {
        track.trimSilence();
    }
    track.master(score.head.number("level", 0.6));
    return track;
}

}  // namespace sound
