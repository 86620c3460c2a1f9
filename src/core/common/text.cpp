#include "core/common/text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace common {
namespace {

// Widths are summed in tenths of a unit, so that a line break never depends on a rounding error.
constexpr int unit = 10;
constexpr unsigned char fourByteLead = 240;
using WidthTable = std::array<int, 256>;

constexpr WidthTable plainWidths = [] {
    WidthTable widths{};
    widths.fill(unit);
    return widths;
}();

constexpr WidthTable letterWidths = [] {
    constexpr std::pair<std::string_view, int> groups[] = {
        {" !'*+,./:;I[\\]`fijlrt|", 5},
        {"()-", 6},
        {"L", 11},
        {"F", 12},
        {"ABEKTXYZ", 13},
        {"CDPSV", 14},
        {"GHNOQRUw", 15},
        {"Mm", 16},
        {"W", 18},
        {"@", 20},
    };
    WidthTable widths = plainWidths;
    for (const auto& [characters, width] : groups) {
        for (const char character : characters) {
            widths[static_cast<unsigned char>(character)] = width;
        }
    }
    return widths;
}();

int measure(std::string_view text, const WidthTable& widths) {
    int total = 0;
    for (std::size_t position = 0; position < text.size();) {
        const auto byte = static_cast<unsigned char>(text[position]);
        total += widths[byte];
        position += byte > 190 ? 2 : 1;
    }
    return total;
}

/// What a character takes of a line: its width when it is a single byte, 2 units for two and three bytes, and for
/// four bytes the units that the measure counts of it (3, or 2 where its third byte makes the walk leap), so that a
/// line of them measures what it cost and the cut makes up nothing with blanks.
int charge(std::string_view character, const WidthTable& widths) {
    const auto lead = static_cast<unsigned char>(character.front());
    if (lead <= 127) return widths[lead];
    return lead >= fourByteLead ? measure(character, widths) : 2 * unit;
}

std::vector<std::string> cutLines(std::string_view text, double lineWidth, const WidthTable& widths) {
    const auto characters = ustring(text);
    const double width = std::max(1.0, std::round(lineWidth * unit));
    auto next = characters.begin();
    std::vector<std::string> lines;
    for (int remaining = measure(text, widths); remaining > 0;) {
        const double target = std::min<double>(width, remaining);
        std::string line;
        int cost = 0;
        while (cost < target) {
            // Once the characters run out, blanks of one unit each make up what the total counted beyond them.
            if (next == characters.end()) {
                cost += unit;
                line += ' ';
                continue;
            }
            cost += charge(*next, widths);
            line += *next++;
        }
        lines.push_back(std::move(line));
        remaining -= cost;
    }
    return lines;
}

}  // namespace

int ulen(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](unsigned char byte) { return byte < 128 || byte > 193; }));
}

int wlen(std::string_view text) {
    return measure(text, plainWidths) / unit;
}

double countLen(std::string_view text) {
    return static_cast<double>(measure(text, letterWidths)) / unit;
}

std::vector<std::string> ustring(std::string_view text) {
    std::vector<std::string> characters;
    bool inCharacter = false;
    for (const char raw : text) {
        const auto byte = static_cast<unsigned char>(raw);
        if (byte <= 127 || (byte >= 194 && byte <= 244)) {
            characters.emplace_back(1, raw);
            inCharacter = true;
        } else if (byte <= 191 && inCharacter) {
            characters.back() += raw;
        } else {
            inCharacter = false;
        }
    }
    return characters;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty()) {
        return pieces;
    }
    while (!separator.empty()) {
        const auto match = text.find(separator);
        if (match == std::string_view::npos) {
            break;
        }
        pieces.emplace_back(text.substr(0, match));
        text.remove_prefix(match + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string fill(std::string_view text, std::initializer_list<Filling> fillings) {
    std::string filled;
    filled.reserve(text.size());
    std::size_t copiedTo = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto* match = std::ranges::find_if(fillings, [&](const Filling& each) {
            return !each.field.empty() && text.substr(at).starts_with(each.field);
        });
        if (match == fillings.end()) {
            ++at;
            continue;
        }
        filled.append(text.substr(copiedTo, at - copiedTo)).append(match->value);
        at += match->field.size();
        copiedTo = at;
    }
    return filled.append(text.substr(copiedTo));
}

std::string replaceAll(std::string_view text, std::string_view field, std::string_view value) {
    return fill(text, {{field, value}});
}

std::vector<std::string> cut(std::string_view text, double lineWidth) {
    return cutLines(text, lineWidth, plainWidths);
}

std::vector<std::string> cutString(std::string_view text, double lineWidth) {
    auto lines = cutLines(text, lineWidth, letterWidths);
    std::erase_if(lines, [](const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; });
    return lines;
}

}  // namespace common
