/*
 * Reads a catalogue line by line into scores. An unindented line opens a score as its head, and
 * indented lines join the score above them. Alongside the parsed words each score keeps a tidied
 * copy of its text, by which callers can tell whether it has changed.
 */
#include "score.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "dsp.h"

namespace sound {
namespace {

Line parseLine(const std::string& text, std::string& source) {
    Line line;
    std::istringstream stream(text);
    // A "#" starts a comment only at the front of a word, so pitches such as "C#4" stay whole.
    for (std::string word; stream >> word && !word.starts_with('#');) {
        source += word + ' ';
        if (const auto equals = word.find('='); equals != std::string::npos) {
            // Split at the first "="; if an option is given twice, the later value wins.
            line.options[word.substr(0, equals)] = word.substr(equals + 1);
        } else {
            line.words.push_back(word);
        }
    }
    return line;
}

}  // namespace

const std::string& Line::word(std::size_t index) const {
    if (index >= words.size()) throw std::runtime_error("a line has too few words");
    return words[index];
}

std::string Line::text(const std::string& option, const std::string& fallback) const {
    return options.contains(option) ? options.at(option) : fallback;
}

double Line::number(const std::string& option, double fallback) const {
    // A value that is not a number makes stod throw instead of giving way to the fallback.
    return options.contains(option) ? std::stod(options.at(option)) : fallback;
}

std::vector<Score> readCatalogue(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::vector<Score> scores;
    for (std::string text; std::getline(file, text);) {
        std::string source;
        const Line line = parseLine(text, source);
        // Skips blank lines and comments, and also a line that has options but no plain word.
        if (line.words.empty()) continue;
        if (!text.starts_with(' ')) {
            scores.push_back({line, {}, {}});
        } else if (scores.empty()) {
            throw std::runtime_error(path.string() + " begins with an indented line");
        } else {
            scores.back().lines.push_back(line);
        }
        scores.back().source += source + '\n';
    }
    return scores;
}

double hertzOf(const std::string& pitch) {
    // A letter's place in this string is its distance from C in semitones; the blanks are the
    // black keys, and E and F touch because none lies between them.
    const std::string letters = "C D EF G A B";
    // At least two characters are needed, as the second is read below for the sharp.
    const auto semitone = pitch.size() < 2 ? std::string::npos : letters.find(pitch.front());
    const int octave = pitch.empty() ? -1 : pitch.back() - '0';
    if (semitone == std::string::npos || octave < 0 || octave > 9) {
        throw std::runtime_error("'" + pitch + "' is not a pitch");
    }
    constexpr double lowestC = 16.3516;
    // "A4" is 9 + 48 = 57 semitones above the lowest C, which comes to 440 Hz.
    return transpose(lowestC, static_cast<double>(semitone) + (pitch[1] == '#' ? 1 : 0) + 12 * octave);
}

}  // namespace sound
