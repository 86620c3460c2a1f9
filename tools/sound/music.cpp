/*
 * Reads tunes in numbered notation and plays verses of them one after another into a single
 * looping track. A tune is first collected as steps and beats, which extendTune checks bar by bar;
 * the Ensemble then gives it a key, a tempo and instruments. The accompaniment is not written in
 * the score beyond the names of its patterns: rootOf picks a root for each bar from the melody,
 * and the strings and the pad follow it. Verses must be played in order, since each starts where
 * the last one ended.
 */
#include "music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "instruments.h"

namespace sound {
namespace {

constexpr double beatsPerBar = 4;
constexpr int stepsPerOctave = 5;

// Pitches are steps of the pentatonic scale above the key note.
struct TuneNote {
    // 0 is the key note, 5 the same note an octave higher, and negative steps lie below the key.
    int step;
    double beat;
    double beats;
};

struct Tune {
    std::vector<TuneNote> notes;
    int bars = 0;
};

// What the strings under the tune play in each bar: eight half beats, as steps above the bar's root.
constexpr int rest = -1;
const std::map<std::string, std::array<int, 8>> figures = {
    {"ripple", {0, 3, 5, 6, 8, 6, 5, 3}},
    {"rise", {0, 3, 5, 8, 10, rest, rest, rest}},
    {"drops", {0, rest, rest, 5, rest, rest, 8, rest}},
    {"skip", {0, rest, 5, 3, 0, rest, 5, 8}},
    {"gallop", {0, 0, 5, 0, 0, 3, 5, 3}},
};

// Sixteen quarter beats a bar; the second pattern is the fill that closes every fourth bar.
const std::map<std::string, std::array<std::string, 2>> rhythms = {
    {"temple", {"w...............", "w.......w...w..."}}, {"stroll", {"t...w...t.w.w...", "t...w...t.w.w.ww"}},
    {"ride", {"D...w.ww..t.w.ww", "D...w.wwD.t.t.tt"}},   {"march", {"D.....t.D...t.t.", "D.....t.D.t.tttt"}},
    {"battle", {"D.ttD.t.D.ttD.tw", "D.ttD.ttDtDtDDC."}}, {"dread", {"D..D............", "D..D....D..D.ttt"}},
};

struct Stroke {
    std::string instrument;
    double hertz;
    double gain;
    double pan;
};

const std::map<char, Stroke> strokes = {
    {'D', {"drum", 73, 0.62, 0}},
    {'t', {"tom", 165, 0.26, -0.25}},
    {'w', {"wood", 880, 0.15, 0.45}},
    {'C', {"cymbal", 420, 0.17, 0.3}},
};

int degreeOf(int step) {
    // The remainder of a negative number is negative in C++, so it is lifted first: step -1 gives
    // 4, the top degree of the octave below.
    return (step % stepsPerOctave + stepsPerOctave) % stepsPerOctave;
}

// Appends the note to the tune and returns its length, so that the caller can move on by it. Each
// "-" adds a beat, each "_" halves and each "." makes it half as long again: "5'-" is step 8 for
// two beats, "3_." is step 2 for three quarters of a beat.
double readNote(const std::string& word, double beat, Tune& tune) {
    const auto marks = [&](char mark) { return static_cast<int>(std::ranges::count(word, mark)); };
    const double beats = (1 + marks('-')) * std::pow(0.5, marks('_')) * std::pow(1.5, marks('.'));
    // A 0 is a rest: it takes its time but leaves no note.
    if (word.front() == '0') return beats;
    const auto degree = std::string_view("12356").find(word.front());
    if (degree == std::string_view::npos) throw std::runtime_error("'" + word + "' is not a note of the scale");
    tune.notes.push_back({static_cast<int>(degree) + stepsPerOctave * (marks('\'') - marks(',')), beat, beats});
    return beats;
}

void extendTune(Tune& tune, const Line& line) {
    double beat = tune.bars * beatsPerBar;
    // The first two words are the line's kind and the tune's name. The loop goes one past the last
    // word, because the end of the line closes a bar just as "|" does; a "|" at the very end would
    // therefore open an empty bar and be refused.
    for (std::size_t i = 2; i <= line.words.size(); ++i) {
        if (i < line.words.size() && line.words[i] != "|") {
            // Comparing for equality is sound here: lengths built from halves and dots are exact
            // in binary, so no rounding creeps into the sum.
            beat += readNote(line.words[i], beat, tune);
        } else if (beat != ++tune.bars * beatsPerBar) {
            throw std::runtime_error("bar " + std::to_string(tune.bars) + " of " + line.word(1) + " is not four beats");
        }
    }
}

// The root whose open fifth covers most of the bar. The third degree is never one: the scale lacks its fifth.
int rootOf(const Tune& tune, int bar) {
    std::array<double, stepsPerOctave> weight{};
    for (const TuneNote& note : tune.notes) {
        // A note counts for the bar in which it starts; as each bar must add up to four beats,
        // none reaches into the next.
        if (static_cast<int>(note.beat / beatsPerBar) != bar) continue;
        const double stress = note.beat == bar * beatsPerBar ? 0.75 : 0;
        weight[static_cast<std::size_t>(degreeOf(note.step))] += note.beats + stress;
    }
    const auto cover = [&](int root) {
        const auto at = [&](int step) { return weight[static_cast<std::size_t>(degreeOf(step))]; };
        // Three steps above each candidate lies its fifth. For the bar "6-- 3" degree 4 weighs
        // 3.75 with its stress and degree 2 weighs 1, so root -1 scores 4.55 against 3 for root 1
        // and wins.
        return at(root) + 0.8 * at(root + 3);
    };
    // On a tie the first wins, so a bar of rests falls back on the key note.
    return std::ranges::max({0, -1, -2, 1}, {}, cover);
}

class Ensemble {
public:
    explicit Ensemble(const Line& head)
        : key_(hertzOf(head.text("key"))), secondsPerBeat_(60 / head.number("bpm", 80)) {}

    void playVerse(const Tune& tune, const Line& verse) {
        loudness_ = verse.number("gain", 1);
        const int shift = stepsPerOctave * static_cast<int>(verse.number("octave", 0));
        if (verse.options.contains("lead")) playTune(tune, verse.text("lead"), shift, 1, 0.1);
        // The second part is the same tune an octave lower, quieter and on the other side.
        if (verse.options.contains("under")) playTune(tune, verse.text("under"), shift - stepsPerOctave, 0.55, -0.4);
        if (verse.options.contains("open")) playOpening(verse.text("open"));
        for (int bar = 0; bar < tune.bars; ++bar) {
            const int root = rootOf(tune, bar) - stepsPerOctave;
            if (verse.options.contains("strings")) playFigure(verse.text("strings"), root, bar);
            if (verse.options.contains("pad")) playPad(verse.text("pad"), root, bar);
            if (verse.options.contains("drums")) playRhythm(verse.text("drums"), bar);
        }
        // Moved on only after all parts are played, since play adds it to every beat.
        verseStart_ += tune.bars * beatsPerBar;
    }

    // To be called once, after the last verse, as it gives the track away. The loop ends at the
    // last beat, not where the last note dies: 32 beats at 80 a minute make 24 seconds.
    Track finish(const Line& head) {
        track_.reverberate(head.number("room", 0.45));
        track_.loopAt(verseStart_ * secondsPerBeat_);
        track_.master(head.number("level", 0.85));
        return std::move(track_);
    }

private:
    double hertzAt(int step) const {
        constexpr std::array<int, stepsPerOctave> semitones{0, 2, 4, 7, 9};
        // Taking the degree off first makes the division exact for negative steps too: step -1 is
        // octave -1 and degree 4, three semitones below the key.
        const int octave = (step - degreeOf(step)) / stepsPerOctave;
        return transpose(key_, 12 * octave + semitones[static_cast<std::size_t>(degreeOf(step))]);
    }

    // No player is a metronome: each note is a little off in time and in force.
    void play(const std::string& instrument, const Note& note, double beat, double gain, double pan) {
        // Beats given to this method count from the start of the verse.
        const double start = (verseStart_ + beat) * secondsPerBeat_ + 0.006 * noise_.next();
        const double force = gain * loudness_ * (1 + 0.12 * noise_.next());
        track_.add(playNote(instrument, note, noise_), start, force, pan);
    }

    void playTune(const Tune& tune, const std::string& instrument, int shift, double gain, double pan) {
        const bool plucked = instrument == "zheng" || instrument == "pipa" || instrument == "qin";
        const bool struck = instrument == "bell" || instrument == "chime";
        // playNote gives every instrument the same peak, so the balance between them has to be set
        // here.
        gain *= plucked ? 0.62 : struck ? 0.4 : 0.3;
        for (const TuneNote& note : tune.notes) {
            const Note sounded{hertzAt(note.step + shift), 0.94 * note.beats * secondsPerBeat_};
            play(instrument, sounded, note.beat, gain, pan);
            // Only plucked notes of two beats or more are ornamented, as they would otherwise fade
            // away early.
            if (note.beats < 2 || !plucked) continue;
            if (instrument == "pipa") {
                // For other strings a grace note one step higher sometimes comes just before the
                // beat; the first beat has none, since it would fall ahead of the verse.
                playTremolo(sounded, note, gain, pan);
            } else if (note.beat > 0 && noise_.next() > 0) {
                play(instrument, {hertzAt(note.step + shift + 1)}, note.beat - 0.12, 0.35 * gain, pan);
            }
        }
    }

    // A pipa holds a note by plucking it again and again.
    void playTremolo(const Note& sounded, const TuneNote& note, double gain, double pan) {
        const double stroke = 0.085 / secondsPerBeat_;
        // The first stroke was already played by playTune. At 80 beats a minute a stroke takes
        // 0.113 beats, so a note of two beats gets 14 more, each softer than the last.
        for (double beat = stroke; beat < 0.8 * note.beats; beat += stroke) {
            play("pipa", sounded, note.beat + beat, 0.36 * gain * (1 - 0.6 * beat / note.beats), pan);
        }
    }

    void playOpening(const std::string& opening) {
        if (opening == "sweep") {
            // Two octaves of the scale, moving from left to right as they rise.
            for (int step = 0; step < 10; ++step) play("zheng", {hertzAt(step)}, 0.09 * step, 0.14, step / 10.0 - 0.5);
        } else {
            play(opening, {hertzAt(-stepsPerOctave)}, 0, 0.4, -0.2);
        }
    }

    void playFigure(const std::string& name, int root, int bar) {
        if (!figures.contains(name)) throw std::runtime_error("no figure is called '" + name + "'");
        double beat = bar * beatsPerBar;
        // A bass note an octave below the figure marks the start of the bar.
        play("qin", {hertzAt(root - stepsPerOctave)}, beat, 0.26, 0);
        for (int step : figures.at(name)) {
            const double gain = beat == std::floor(beat) ? 0.2 : 0.15;
            if (step != rest) play(name == "gallop" ? "pipa" : "zheng", {hertzAt(root + step)}, beat, gain, -0.35);
            beat += 0.5;
        }
    }

    void playPad(const std::string& instrument, int root, int bar) {
        const double length = beatsPerBar * secondsPerBeat_;
        // Root and fifth are spread to both sides; rootOf picks only roots that have a true fifth
        // in the scale.
        play(instrument, {hertzAt(root), length}, bar * beatsPerBar, 0.06, -0.6);
        play(instrument, {hertzAt(root + 3), length}, bar * beatsPerBar, 0.05, 0.6);
    }

    void playRhythm(const std::string& name, int bar) {
        if (!rhythms.contains(name)) throw std::runtime_error("no rhythm is called '" + name + "'");
        double beat = bar * beatsPerBar;
        // Bars count from 0 within the verse, so the fill falls on the fourth, the eighth and so
        // on.
        for (char mark : rhythms.at(name)[bar % 4 == 3 ? 1 : 0]) {
            // A mark without a stroke, such as ".", is silent but still takes its quarter beat.
            if (const auto found = strokes.find(mark); found != strokes.end()) {
                const Stroke& stroke = found->second;
                play(stroke.instrument, {stroke.hertz}, beat, stroke.gain, stroke.pan);
            }
            beat += 0.25;
        }
    }

    double key_;
    double secondsPerBeat_;
    double verseStart_ = 0;
    double loudness_ = 1;
    Noise noise_;
    Track track_;
};

}  // namespace

Track performMusic(const Score& score) {
    std::map<std::string, Tune> tunes;
    Ensemble ensemble(score.head);
    for (const Line& line : score.lines) {
        if (line.word(0) == "tune") {
            // The first mention creates the tune and later lines lengthen it. A verse plays the
            // tune as it stands at that point, so lines further down affect only later verses.
            extendTune(tunes[line.word(1)], line);
        } else if (line.word(0) == "verse" && tunes.contains(line.word(1))) {
            ensemble.playVerse(tunes.at(line.word(1)), line);
        } else {
            throw std::runtime_error("expected a tune, or a verse of a tune written above it");
        }
    }
    return ensemble.finish(score.head);
}

}  // namespace sound
