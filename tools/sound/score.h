#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sound {

// One line of the catalogue: plain words, and options written NAME=VALUE.
struct Line {
    std::vector<std::string> words;
    std::map<std::string, std::string> options;

    // Throws when the line is too short.
    const std::string& word(std::size_t index) const;
    std::string text(const std::string& option, const std::string& fallback = {}) const;
    double number(const std::string& option, double fallback) const;
};

// A sound: the line that names its file, and the indented lines below it.
struct Score {
    Line head;
    std::vector<Line> lines;
    // Every word of the score, which is all that its sound depends on.
    std::string source;

    const std::string& file() const { return head.word(0); }
};

std::vector<Score> readCatalogue(const std::filesystem::path& path);

// The frequency of a pitch written as "A4" or "F#5".
double hertzOf(const std::string& pitch);

}  // namespace sound
