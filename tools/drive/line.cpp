/*
 * Cuts a line of text into words, numbers, spans and JSON from front to back. The readers consume
 * text through take, which leaves rest_ either empty or at the start of the next word, and atEnd
 * and atNumber rely on that. rest_ is only a view, so the text given to the constructor must
 * outlive the Line.
 */
#include "tools/drive/line.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "base/json.h"
#include "platform/clock.h"
#include "standin/save.h"

namespace drive {
namespace {

// The carriage return is here because std::getline leaves it at the end of lines that close with
// CR LF.
constexpr std::string_view blanks = " \t\r";

// The place of the first of `stops` that is not inside quotes.
std::size_t findOutsideQuotes(std::string_view text, std::string_view stops) {
    bool isQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skipping the character after a backslash keeps an escaped quote from ending the quoted
        // text.
        if (isQuoted && text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            isQuoted = !isQuoted;
        } else if (!isQuoted && stops.find(text[i]) != std::string_view::npos) {
            return i;
        }
    }
    return text.size();
}

Value decode(const std::string& text) {
    const auto value = json::decode(text);
    if (!value) throw std::runtime_error("not JSON: " + text);
    return *value;
}

}  // namespace

Line::Line(std::string_view text) : rest_(text.substr(0, findOutsideQuotes(text, "#"))) {
    // Taking nothing still drops leading blanks, so a line of blanks or a mere comment is at its
    // end at once.
    take(0);
}

std::string Line::word() {
    if (atEnd()) throw std::runtime_error("the line ends too early");
    const std::string word(take(wordLength()));
    return word.starts_with('"') ? decode(word).asText() : word;
}

bool Line::accept(std::string_view keyword) {
    // The word is compared with its quotes on, so a quoted "image" is a text and not the keyword.
    if (rest_.substr(0, wordLength()) != keyword) return false;
    take(keyword.size());
    return true;
}

double Line::number() {
    const auto text = word();
    const auto number = Value(text).toNumber();
    if (!number) throw std::runtime_error("not a number: " + text);
    return *number;
}

Point Line::point() {
    // Braces evaluate from left to right, which guarantees that x is read before y.
    return {number(), number()};
}

Millis Line::span() {
    static const std::map<std::string, Millis> units{{"ms", 1ms}, {"s", 1s}, {"m", 1min}, {"h", 1h}};
    const auto text = word();
    // For `90s` the unit starts at 2, giving 90 and `s`. A bare `90` leaves an empty unit, which
    // is not in the table and throws.
    const auto unitStart = std::min(text.size(), text.find_first_not_of("0123456789."));
    const auto count = Value(text.substr(0, unitStart)).toNumber();
    const auto unit = units.find(text.substr(unitStart));
    if (!count || unit == units.end()) throw std::runtime_error("not a span of time: " + text);
    return *count * unit->second;
}

Sought Line::sought() {
    Sought sought{.isImage = accept("image"), .name = word()};
    const auto sizeText = rest_.substr(0, wordLength());
    const auto cross = sizeText.find('x');
    // The size is examined before it is taken, so a number without an `x` stays in the line for
    // the next reader.
    if (sought.isImage && atNumber() && cross != std::string_view::npos) {
        const auto width = Value(std::string(sizeText.substr(0, cross))).toNumber();
        const auto height = Value(std::string(sizeText.substr(cross + 1))).toNumber();
        if (!width || !height) throw std::runtime_error("a size is written 280x240");
        take(sizeText.size());
        sought.size = Size{*width, *height};
    }
    return sought;
}

Value Line::json() {
    return decode(standin::expandTimes(std::string(take(rest_.size())), deviceClock::now()));
}

std::string_view Line::take(std::size_t length) {
    const auto taken = rest_.substr(0, length);
    rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(blanks, length)));
    return taken;
}

std::size_t Line::wordLength() const {
    return findOutsideQuotes(rest_, blanks);
}

}  // namespace drive
