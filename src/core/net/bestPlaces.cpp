#include "core/net/bestPlaces.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>

namespace bestPlaces {
namespace {

using Marks = std::array<bool, 256>;

constexpr Marks marksOf(std::string_view marks) {
    Marks table{};
    for (const char mark : marks) table[static_cast<unsigned char>(mark)] = true;
    return table;
}

constexpr Marks blanks = marksOf(" \t\r\n");
constexpr Marks scalarEnds = marksOf(",]} \t\r\n");
constexpr Marks textEnds = marksOf("\"\\");
constexpr Marks containerMarks = marksOf("\"[]{}");

/// Reads the structure of a JSON text without building it: only where values begin and end.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    std::size_t at() const { return at_; }
    bool isBroken() const { return isBroken_; }

    /// The next mark past blanks, or 0 at the end.
    char peek() {
        while (at_ < text_.size() && is(blanks)) ++at_;
        return at_ < text_.size() ? text_[at_] : '\0';
    }

    bool take(char mark) {
        if (peek() != mark) return false;
        ++at_;
        return true;
    }

    /// A text's raw content, escapes as written.
    std::string_view text() {
        if (!take('"')) return broken();
        const std::size_t from = at_;
        while (at_ < text_.size()) {
            while (at_ < text_.size() && !is(textEnds)) ++at_;
            if (at_ >= text_.size() || text_[at_] == '"') break;
            at_ += 2;
        }
        if (at_ >= text_.size()) return broken();
        return text_.substr(from, at_++ - from);
    }

    /// A whole value, as written.
    std::string_view value() {
        const char first = peek();
        const std::size_t from = at_;
        if (first == '"') {
            text();
        } else if (first == '[' || first == '{') {
            std::size_t depth = 0;
            while (at_ < text_.size()) {
                while (at_ < text_.size() && !is(containerMarks)) ++at_;
                if (at_ >= text_.size()) break;
                const char mark = text_[at_];
                if (mark == '"') {
                    text();
                    continue;
                }
                ++at_;
                if (mark == '[' || mark == '{') ++depth;
                if ((mark == ']' || mark == '}') && --depth == 0) break;
            }
            if (depth != 0) return broken();
        } else {
            while (at_ < text_.size() && !is(scalarEnds)) ++at_;
            if (at_ == from) return broken();
        }
        return isBroken_ ? std::string_view() : text_.substr(from, at_ - from);
    }

private:
    bool is(const Marks& marks) const { return marks[static_cast<unsigned char>(text_[at_])]; }

    std::string_view broken() {
        isBroken_ = true;
        at_ = text_.size();
        return {};
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool isBroken_ = false;
};

constexpr double unplaced = std::numeric_limits<double>::infinity();

/// The place of a row: its `placeKey` as a number, or a number written as text.
double placeOf(std::string_view row, std::string_view placeKey) {
    Scanner scanner(row);
    if (!scanner.take('{')) return unplaced;
    while (!scanner.isBroken() && !scanner.take('}')) {
        scanner.take(',');
        const auto key = scanner.text();
        if (!scanner.take(':')) return unplaced;
        auto value = scanner.value();
        if (key != placeKey) continue;
        if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
        double place = unplaced;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), place);
        return error == std::errc() && end == value.data() + value.size() ? place : unplaced;
    }
    return unplaced;
}

struct Row {
    double place;
    std::size_t order;
    std::string_view text;

    bool operator<(const Row& other) const { return place != other.place ? place < other.place : order < other.order; }
};

/// The list that begins where the scanner stands, as its best rows; nothing when it is broken.
std::optional<std::string> bestOf(Scanner& scanner, std::string_view placeKey, std::size_t kept) {
    scanner.take('[');
    std::vector<Row> best;
    for (std::size_t order = 0; !scanner.isBroken() && !scanner.take(']'); ++order) {
        if (order > 0 && !scanner.take(',')) return std::nullopt;
        const auto row = scanner.value();
        best.push_back({placeOf(row, placeKey), order, row});
        std::push_heap(best.begin(), best.end());
        if (best.size() > kept) {
            std::pop_heap(best.begin(), best.end());
            best.pop_back();
        }
    }
    if (scanner.isBroken()) return std::nullopt;
    std::sort_heap(best.begin(), best.end());
    std::string list = "[";
    for (const auto& row : best) list.append(list.size() > 1 ? "," : "").append(row.text);
    return list + ']';
}

}  // namespace

std::string keep(std::string_view text, const std::vector<std::string_view>& lists, std::string_view placeKey,
                 std::size_t kept) {
    Scanner scanner(text);
    if (!scanner.take('{')) return std::string(text);
    std::string result;
    std::size_t copiedTo = 0;
    while (!scanner.take('}')) {
        if (scanner.isBroken()) return std::string(text);
        scanner.take(',');
        const auto key = scanner.text();
        if (!scanner.take(':')) return std::string(text);
        if (std::ranges::find(lists, key) == lists.end() || scanner.peek() != '[') {
            scanner.value();
            continue;
        }
        const std::size_t listStart = scanner.at();
        const auto best = bestOf(scanner, placeKey, kept);
        if (!best) return std::string(text);
        result.append(text.substr(copiedTo, listStart - copiedTo)).append(*best);
        copiedTo = scanner.at();
    }
    if (scanner.isBroken()) return std::string(text);
    return result.append(text.substr(copiedTo));
}

}  // namespace bestPlaces
