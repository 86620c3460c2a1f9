#include "core/net/bestPlaces.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "base/jsonCutter.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
/// A row that is a word or number ends at any mark of the structure, or a blank.
constexpr Marks rowScalarEnds = marksOf("\"[]{}, \t\r\n");
constexpr Marks textEnds = marksOf("\"\\");
constexpr Marks containerMarks = marksOf("\"[]{}");
/// What may hide a key from a search by its name: an escape, or a list or map within.
constexpr Marks hidingMarks = marksOf("\\[{");

/// The longest that a row is held as it came; a longer one is cut as the answer's bounds would cut it. A real row is
/// about a hundred bytes.
constexpr std::size_t rawRowBytes = 64 << 10;
/// The lists and maps around a row: the answer's map and the ranking's list.
constexpr std::size_t rowDepth = 2;

bool is(const Marks& marks, char byte) {
    return marks[static_cast<unsigned char>(byte)];
}

std::size_t pastBlanks(std::string_view piece, std::size_t at) {
    while (at < piece.size() && is(blanks, piece[at])) ++at;
    return at;
}

/// Where a map ends that holds no list, map or escape, read from just past its opening brace: its closing brace, found
/// 16 bytes at a time, or nothing when a list, map or escape comes first or the piece ends. Most rows are such maps,
/// and are passed over at once where a scan that allows for all costs more.
std::optional<std::size_t> flatEndOf(std::string_view piece, std::size_t at) {
#if defined(__SSE2__)
    constexpr std::size_t chunk = 16;
    const auto maskOf = [](__m128i bytes, char mark) {
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(mark))));
    };
    bool isInText = false;
    for (; at + chunk <= piece.size(); at += chunk) {
        const auto bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(piece.data() + at));
        // "[" and "{", and "]" and "}", differ only in the bit of 0x20.
        const auto folded = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
        unsigned inText = maskOf(bytes, '"');
        inText ^= inText << 1;
        inText ^= inText << 2;
        inText ^= inText << 4;
        inText ^= inText << 8;
        inText = (inText ^ (isInText ? 0xFFFFU : 0U)) & 0xFFFFU;
        const unsigned stops = maskOf(bytes, '\\') | (maskOf(folded, '{') & ~inText);
        const unsigned closes = maskOf(folded, '}') & ~inText;
        if (closes != 0) {
            const unsigned before = (closes & -closes) - 1;
            if ((stops & before) != 0) return std::nullopt;
            return at + static_cast<std::size_t>(std::countr_zero(closes));
        }
        if (stops != 0) return std::nullopt;
        isInText = (inText >> (chunk - 1)) != 0;
    }
#endif
    return std::nullopt;
}

/// Reads the structure of a whole JSON text without building it: only where values begin and end.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool isBroken() const { return isBroken_; }

    /// The next mark past blanks, or 0 at the end.
    char peek() {
        while (at_ < text_.size() && isAt(blanks)) ++at_;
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
            while (at_ < text_.size() && !isAt(textEnds)) ++at_;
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
                while (at_ < text_.size() && !isAt(containerMarks)) ++at_;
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
            while (at_ < text_.size() && !isAt(scalarEnds)) ++at_;
            if (at_ == from) return broken();
        }
        return isBroken_ ? std::string_view() : text_.substr(from, at_ - from);
    }

private:
    bool isAt(const Marks& marks) const { return is(marks, text_[at_]); }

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

/// A place as written: a number, or a number written as text. What is no number has none.
double placeIn(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
    // Most places are whole numbers, which need no general reading.
    constexpr std::size_t exactDigits = 15;
    if (!value.empty() && value.size() <= exactDigits &&
        std::ranges::all_of(value, [](char digit) { return digit >= '0' && digit <= '9'; })) {
        std::int64_t place = 0;
        for (const char digit : value) place = place * 10 + (digit - '0');
        return static_cast<double>(place);
    }
    double place = unplaced;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), place);
    return error == std::errc() && end == value.data() + value.size() && !std::isnan(place) ? place : unplaced;
}

/// The place of a row that is a map: the value of its first key `placeKey`, read key by key.
double placeByKeys(std::string_view row, std::string_view placeKey) {
    Scanner scanner(row);
    if (!scanner.take('{')) return unplaced;
    while (!scanner.isBroken() && !scanner.take('}')) {
        scanner.take(',');
        const auto key = scanner.text();
        if (!scanner.take(':')) return unplaced;
        const auto value = scanner.value();
        if (key == placeKey) return placeIn(value);
    }
    return unplaced;
}

/// The same, found at once where nothing before the key can hide one: no escape, and no list or map in the row.
/// A row known to be flat needs no look for them.
double placeOf(std::string_view row, std::string_view placeKey, std::string_view quotedKey, bool isFlat) {
    if (row.empty() || row.front() != '{') return unplaced;
    const auto hidesKeys = [&](std::size_t end) {
        return std::any_of(row.begin() + 1, row.begin() + static_cast<std::ptrdiff_t>(end),
                           [](char byte) { return is(hidingMarks, byte); });
    };
    // A key's quote is too common a byte to look for; its first letter is rarer.
    const auto find = [&](std::size_t from) {
        for (std::size_t at = from + 1; at < row.size();) {
            const void* letter = std::memchr(row.data() + at, quotedKey[1], row.size() - at);
            if (!letter) break;
            at = static_cast<std::size_t>(static_cast<const char*>(letter) - row.data());
            // Its closing quote tells most other keys of that letter apart before they are compared.
            const std::size_t last = at + quotedKey.size() - 2;
            if (last < row.size() && row[last] == '"' && row.substr(at - 1, quotedKey.size()) == quotedKey) {
                return at - 1;
            }
            ++at;
        }
        return std::string_view::npos;
    };
    for (std::size_t found = find(1); found != std::string_view::npos; found = find(found + 1)) {
        if (!isFlat && hidesKeys(found)) return placeByKeys(row, placeKey);
        Scanner after(row.substr(found + quotedKey.size()));
        // Followed by anything but its colon, it is a text of that name.
        if (after.take(':')) return placeIn(after.value());
    }
    return unplaced;
}

/// The rows of one ranking's list as they arrive, of which only those that may be among the best are held.
class Rows {
public:
    enum class Outcome { open, closed, damaged };

    explicit Rows(const Ranking& ranking)
        : ranking_(ranking),
          quotedKey_('"' + std::string(ranking.placeKey) + '"'),
          heldScalarBytes_(ranking.bounds.textBytes == SIZE_MAX ? SIZE_MAX : ranking.bounds.textBytes + 1) {}

    /// Begins a list, just past its opening bracket.
    void start() {
        step_ = Step::first;
        outcome_ = Outcome::open;
        order_ = 0;
    }

    Outcome outcome() const { return outcome_; }

    /// Reads the list's rows from `at`; where it stopped: at the end of the piece, or past the list's end.
    std::size_t feed(std::string_view piece, std::size_t at) {
        while (at < piece.size() && outcome_ == Outcome::open) at = step(piece, at);
        return at;
    }

    /// Hands on the best rows as the list, and forgets them.
    void handOn(const Picker::Sink& sink) {
        if (entries_.size() > ranking_.kept) narrow();
        std::sort(entries_.begin(), entries_.end());
        sink("[");
        for (std::size_t index = 0; index < entries_.size(); ++index) {
            if (index > 0) sink(",");
            sink(slots_[entries_[index].slot]);
        }
        sink("]");
        entries_.clear();
        slots_.clear();
        freeSlots_.clear();
        bar_.reset();
        fullAt_.reset();
    }

private:
    enum class Step { first, next, afterRow, text, container, scalar, cut, passed };

    struct Entry {
        double place;
        std::size_t order;
        std::size_t slot;

        bool operator<(const Entry& other) const {
            return place != other.place ? place < other.place : order < other.order;
        }
    };

    std::size_t step(std::string_view piece, std::size_t at) {
        switch (step_) {
            case Step::first:
            case Step::next:
                return startRow(piece, pastBlanks(piece, at));
            case Step::afterRow:
                return afterRow(piece, pastBlanks(piece, at));
            case Step::text:
                return endOrHold(piece, textEnd_.quoteIn(piece, at), 1);
            case Step::container:
                return endOrHold(piece, skipper_.closingOf(piece, at), 1);
            case Step::scalar: {
                while (at < piece.size() && !is(rowScalarEnds, piece[at])) ++at;
                return endOrHold(piece, at < piece.size() ? std::optional(at) : std::nullopt, 0);
            }
            case Step::cut:
                return readCut(piece, at);
            case Step::passed:
                return passOver(piece, at);
        }
        return piece.size();
    }

    std::size_t startRow(std::string_view piece, std::size_t at) {
        if (at == piece.size()) return at;
        const char first = piece[at];
        if (first == ']' && step_ == Step::first) return close(at);
        if (first == ']' || first == ',' || first == '}') return damage(piece);
        rowFrom_ = at;
        isSplit_ = false;
        std::optional<std::size_t> flatEnd;
        if (first == '"') {
            textEnd_ = {};
            step_ = Step::text;
        } else if (first == '{' && (flatEnd = flatEndOf(piece, at + 1))) {
            offer(piece.substr(at, *flatEnd + 1 - at), true);
            step_ = Step::afterRow;
            return *flatEnd + 1;
        } else if (first == '[' || first == '{') {
            skipper_.start();
            // A list has no place, so it is known at once whether it can still count.
            step_ = first == '[' && isBeaten({unplaced, order_, 0}) ? Step::passed : Step::container;
        } else {
            step_ = Step::scalar;
            return at;
        }
        // Read on at once, so that a row begun at the piece's last byte is held.
        return step(piece, at + 1);
    }

    std::size_t afterRow(std::string_view piece, std::size_t at) {
        if (at == piece.size()) return at;
        if (piece[at] == ']') return close(at);
        if (piece[at] != ',') return damage(piece);
        step_ = Step::next;
        return at + 1;
    }

    std::size_t close(std::size_t at) {
        outcome_ = Outcome::closed;
        return at + 1;
    }

    std::size_t damage(std::string_view piece) {
        outcome_ = Outcome::damaged;
        return piece.size();
    }

    /// Ends the row at `last` and the bytes after it, or holds what the piece has of it.
    std::size_t endOrHold(std::string_view piece, std::optional<std::size_t> last, std::size_t after) {
        if (!last) {
            hold(piece.substr(rowFrom_));
            rowFrom_ = 0;
            if (step_ != Step::scalar && held_.size() > rawRowBytes) return cutHeld(piece);
            return piece.size();
        }
        const std::size_t end = *last + after;
        const bool isFlat = step_ == Step::container && skipper_.isFlat();
        if (isSplit_) {
            hold(piece.substr(rowFrom_, end - rowFrom_));
            offer(held_, isFlat);
            held_.clear();
        } else {
            offer(piece.substr(rowFrom_, end - rowFrom_), isFlat);
        }
        step_ = Step::afterRow;
        return end;
    }

    /// A word or number is held only as far as one byte beyond a text's bound, which is enough to refuse it.
    void hold(std::string_view part) {
        isSplit_ = true;
        const std::size_t room =
            step_ == Step::scalar ? heldScalarBytes_ - std::min(held_.size(), heldScalarBytes_) : part.size();
        held_.append(part.substr(0, room));
    }

    /// Goes on with a long row through a cutter, which is handed what is held.
    std::size_t cutHeld(std::string_view piece) {
        cutter_ = std::make_unique<json::Cutter>(json::Cutter::ofValue(ranking_.bounds, rowDepth));
        cutter_->feed(held_);
        held_.clear();
        if (cutter_->hasEnded()) return damage(piece);
        step_ = Step::cut;
        return piece.size();
    }

    std::size_t readCut(std::string_view piece, std::size_t at) {
        at += cutter_->feed(piece.substr(at));
        if (!cutter_->hasEnded()) return at;
        const auto kept = offer(*cutter_->finish());
        if (kept && cutter_->isWholeFull() && (!fullAt_ || *kept < *fullAt_)) fullAt_ = kept;
        cutter_.reset();
        step_ = Step::afterRow;
        return at;
    }

    /// Passes over a row that cannot count, as far as its end.
    std::size_t passOver(std::string_view piece, std::size_t at) {
        const auto closing = skipper_.closingOf(piece, at);
        if (!closing) return piece.size();
        ++order_;
        step_ = Step::afterRow;
        return *closing + 1;
    }

    /// Whether a row can no longer count: it is beaten by as many as are kept, or comes after a row that spends the
    /// answer's whole bounds by itself, after which the decoding keeps nothing.
    bool isBeaten(const Entry& entry) const { return (bar_ && !(entry < *bar_)) || (fullAt_ && !(entry < *fullAt_)); }

    /// Keeps the row while it may be among the best. Rows gather up to twice as many as are kept, and then only the
    /// best stay, the last of which bars every later row that does not beat it: each row costs a few comparisons,
    /// in whatever order the places come.
    std::optional<Entry> offer(std::string_view row, bool isFlat = false) {
        Entry entry{placeOf(row, ranking_.placeKey, quotedKey_, isFlat), order_++, 0};
        if (ranking_.kept == 0) return std::nullopt;
        if (entries_.size() == 2 * ranking_.kept) narrow();
        if (isBeaten(entry)) return std::nullopt;
        if (freeSlots_.empty()) {
            entry.slot = slots_.size();
            slots_.emplace_back(row);
        } else {
            entry.slot = freeSlots_.back();
            freeSlots_.pop_back();
            slots_[entry.slot].assign(row);
        }
        entries_.push_back(entry);
        return entry;
    }

    /// Keeps only the best rows gathered.
    void narrow() {
        const auto last = entries_.begin() + static_cast<std::ptrdiff_t>(ranking_.kept) - 1;
        std::nth_element(entries_.begin(), last, entries_.end());
        bar_ = *last;
        for (auto passed = last + 1; passed != entries_.end(); ++passed) freeSlots_.push_back(passed->slot);
        entries_.erase(last + 1, entries_.end());
    }

    const Ranking& ranking_;
    const std::string quotedKey_;
    const std::size_t heldScalarBytes_;
    Step step_ = Step::first;
    Outcome outcome_ = Outcome::open;
    std::size_t order_ = 0;
    std::vector<Entry> entries_;
    /// The rows' texts, and those free for the next.
    std::vector<std::string> slots_;
    std::vector<std::size_t> freeSlots_;
    /// The last of the best when they were last narrowed, and the first row kept that spends the whole bounds.
    std::optional<Entry> bar_;
    std::optional<Entry> fullAt_;
    /// Where the row being read begins in this piece, and what earlier pieces had of it.
    std::size_t rowFrom_ = 0;
    bool isSplit_ = false;
    std::string held_;
    json::TextEnd textEnd_;
    json::Skipper skipper_;
    std::unique_ptr<json::Cutter> cutter_;
};

}  // namespace

/// Reads the answer's map, handing on what is no ranking's list as it comes.
class Picker::Reading {
public:
    Reading(Ranking ranking, Sink sink) : ranking_(std::move(ranking)), sink_(std::move(sink)), rows_(ranking_) {
        for (const auto list : ranking_.lists) longestList_ = std::max(longestList_, list.size());
    }

    void feed(std::string_view piece) {
        // What lies from here on is handed on as it is, but a ranking's list.
        handedFrom_ = step_ == Step::rows ? std::string_view::npos : 0;
        for (std::size_t at = 0; at < piece.size() && step_ != Step::refused;) at = step(piece, at);
        handOnTo(piece, piece.size());
    }

    bool finish() const { return step_ != Step::rows && step_ != Step::refused; }

private:
    enum class Step { opening, beforeKey, key, afterKey, beforeValue, value, rows, rest, refused };

    std::size_t step(std::string_view piece, std::size_t at) {
        switch (step_) {
            case Step::opening:
                return expect(piece, pastBlanks(piece, at), '{', Step::beforeKey);
            case Step::beforeKey:
                return beforeKey(piece, pastBlanks(piece, at));
            case Step::key:
                return readKey(piece, at);
            case Step::afterKey:
                return expect(piece, pastBlanks(piece, at), ':', Step::beforeValue);
            case Step::beforeValue:
                return beforeValue(piece, pastBlanks(piece, at));
            case Step::value:
                return readValue(piece, at);
            case Step::rows:
                return readRows(piece, at);
            case Step::rest:
            case Step::refused:
                break;
        }
        return piece.size();
    }

    /// Goes on to `next` past `mark`; anything else leaves the rest to the decoding.
    std::size_t expect(std::string_view piece, std::size_t at, char mark, Step next) {
        if (at == piece.size()) return at;
        step_ = piece[at] == mark ? next : Step::rest;
        return at + 1;
    }

    std::size_t beforeKey(std::string_view piece, std::size_t at) {
        if (at == piece.size()) return at;
        if (piece[at] == '"') {
            key_.clear();
            textEnd_ = {};
            step_ = Step::key;
        } else if (piece[at] != ',') {
            // The map's end, or what is no map: the decoding judges the rest.
            step_ = Step::rest;
        }
        return at + 1;
    }

    /// Holds a key's text as far as it may be a list's name.
    std::size_t readKey(std::string_view piece, std::size_t at) {
        const auto quote = textEnd_.quoteIn(piece, at);
        const std::size_t end = quote.value_or(piece.size());
        const std::size_t room = longestList_ + 1 - std::min(key_.size(), longestList_ + 1);
        key_.append(piece.substr(at, std::min(end - at, room)));
        if (!quote) return end;
        step_ = Step::afterKey;
        return end + 1;
    }

    std::size_t beforeValue(std::string_view piece, std::size_t at) {
        if (at == piece.size()) return at;
        valueKind_ = piece[at];
        if (valueKind_ == '[' && std::ranges::find(ranking_.lists, key_) != ranking_.lists.end()) {
            handOnTo(piece, at);
            handedFrom_ = std::string_view::npos;
            rows_.start();
            step_ = Step::rows;
            return at + 1;
        }
        step_ = Step::value;
        if (valueKind_ == '"') {
            textEnd_ = {};
        } else if (valueKind_ == '[' || valueKind_ == '{') {
            skipper_.start();
        } else {
            return at;
        }
        return at + 1;
    }

    /// Passes over a value that is handed on as it is.
    std::size_t readValue(std::string_view piece, std::size_t at) {
        std::optional<std::size_t> last;
        if (valueKind_ == '"') {
            last = textEnd_.quoteIn(piece, at);
        } else if (valueKind_ == '[' || valueKind_ == '{') {
            last = skipper_.closingOf(piece, at);
        } else {
            while (at < piece.size() && !is(scalarEnds, piece[at])) ++at;
            if (at == piece.size()) return at;
            step_ = Step::beforeKey;
            return at;
        }
        if (!last) return piece.size();
        step_ = Step::beforeKey;
        return *last + 1;
    }

    std::size_t readRows(std::string_view piece, std::size_t at) {
        at = rows_.feed(piece, at);
        if (rows_.outcome() == Rows::Outcome::damaged) {
            step_ = Step::refused;
        } else if (rows_.outcome() == Rows::Outcome::closed) {
            rows_.handOn(sink_);
            handedFrom_ = at;
            step_ = Step::beforeKey;
        }
        return at;
    }

    void handOnTo(std::string_view piece, std::size_t end) {
        if (handedFrom_ != std::string_view::npos && end > handedFrom_) {
            sink_(piece.substr(handedFrom_, end - handedFrom_));
        }
    }

    const Ranking ranking_;
    Sink sink_;
    Step step_ = Step::opening;
    /// Where in the piece the bytes to hand on begin, or none within a ranking's list.
    std::size_t handedFrom_ = 0;
    /// The key being read, as written, no longer than the longest list's name and one byte.
    std::string key_;
    std::size_t longestList_ = 0;
    /// The value being handed on: its first byte, a quote, a bracket, or that of a word or number.
    char valueKind_ = 0;
    json::TextEnd textEnd_;
    json::Skipper skipper_;
    Rows rows_;
};

Picker::Picker(const Ranking& ranking, Sink sink) : reading_(std::make_unique<Reading>(ranking, std::move(sink))) {}

Picker::Picker(Picker&&) noexcept = default;
Picker::~Picker() = default;

void Picker::feed(std::string_view piece) {
    reading_->feed(piece);
}

bool Picker::finish() {
    return reading_->finish();
}

std::optional<std::string> keep(std::string_view text, const Ranking& ranking) {
    std::string handed;
    Picker picker(ranking, [&](std::string_view piece) { handed += piece; });
    picker.feed(text);
    if (!picker.finish()) return std::nullopt;
    return handed;
}

}  // namespace bestPlaces
