#include "base/jsonCutter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace json {
namespace {

constexpr std::array<bool, 256> structural = [] {
    std::array<bool, 256> marks{};
    for (const unsigned char mark : std::string_view("\"[]{},")) marks[mark] = true;
    return marks;
}();

}  // namespace

Cutter::Cutter(const Bounds& bounds)
    : bounds_(bounds), heldBytes_(bounds.textBytes == SIZE_MAX ? SIZE_MAX : bounds.textBytes + 1) {}

Cutter Cutter::ofValue(const Bounds& bounds, std::size_t depth) {
    Cutter cutter(bounds);
    cutter.outerDepth_ = depth;
    cutter.isValue_ = true;
    return cutter;
}

std::size_t Cutter::feed(std::string_view piece) {
    std::size_t at = 0;
    while (at < piece.size() && !isRefused_ && !hasEnded_) {
        switch (mode_) {
            case Mode::structure:
                at = copyStructure(piece, at);
                break;
            case Mode::text:
                at = copyText(piece, at);
                break;
            case Mode::passedOver:
                at = passOver(piece, at);
                break;
        }
    }
    return at;
}

std::optional<std::string> Cutter::finish() {
    if (isRefused_) return std::nullopt;
    if (mode_ == Mode::text) endText(false);
    return std::move(out_);
}

/// Copies a mark, or the run of plain bytes up to the next one, from `at`; where it goes on.
std::size_t Cutter::copyStructure(std::string_view piece, std::size_t at) {
    const char mark = piece[at];
    if (structural[static_cast<unsigned char>(mark)]) plainRun_ = 0;
    switch (mark) {
        case '"':
            out_ += mark;
            textStart_ = out_.size();
            textEnd_ = {};
            mode_ = Mode::text;
            return at + 1;
        case '[':
        case '{':
            if (outerDepth_ + entries_.size() == maxDepth && !isValue_) {
                isRefused_ = true;
                return piece.size();
            }
            entries_.push_back(1);
            out_ += mark;
            if (outerDepth_ + entries_.size() > maxDepth || isWholeFull()) {
                passOverRest();
            } else {
                ++keptEntries_;
            }
            return at + 1;
        case ']':
        case '}':
            if (!entries_.empty()) entries_.pop_back();
            out_ += mark;
            endValueIfClosed();
            return at + 1;
        case ',':
            if (!entries_.empty() && (entries_.back()++ >= bounds_.items || isWholeFull())) {
                passOverRest();
            } else {
                out_ += mark;
                ++keptEntries_;
            }
            return at + 1;
        default:
            return copyPlainRun(piece, at);
    }
}

/// A number, word or blanks, which may go on in the next piece.
std::size_t Cutter::copyPlainRun(std::string_view piece, std::size_t from) {
    std::size_t at = from;
    while (at < piece.size() && !structural[static_cast<unsigned char>(piece[at])]) ++at;
    const std::size_t before = plainRun_;
    plainRun_ += at - from;
    if (plainRun_ > bounds_.textBytes) {
        if (!isValue_) {
            isRefused_ = true;
            return piece.size();
        }
        // One byte beyond the bound is enough for the whole text's Cutter to refuse it.
        if (before <= bounds_.textBytes) out_.append(piece.substr(from, bounds_.textBytes + 1 - before));
        return at;
    }
    out_.append(piece.substr(from, at - from));
    return at;
}

bool Cutter::isWholeFull() const {
    return keptEntries_ >= bounds_.entries || out_.size() >= bounds_.bytes;
}

/// Passes over the rest of the list or map that is open.
void Cutter::passOverRest() {
    mode_ = Mode::passedOver;
    skipper_.start();
}

/// Where the text from `at` ends: just past its closing quote, or the end of the piece.
std::size_t Cutter::copyText(std::string_view piece, std::size_t at) {
    const auto quote = textEnd_.quoteIn(piece, at);
    if (!quote) {
        keep(piece.substr(at));
        return piece.size();
    }
    keep(piece.substr(at, *quote - at));
    endText(true);
    mode_ = Mode::structure;
    endValueIfClosed();
    return *quote + 1;
}

/// Holds no more of a text than its bound and the byte after it, which tell where and whether it is cut.
void Cutter::keep(std::string_view part) {
    const std::size_t held = out_.size() - textStart_;
    if (held < heldBytes_) out_.append(part.substr(0, heldBytes_ - held));
}

void Cutter::endText(bool isClosed) {
    const auto escaped = std::string_view(out_).substr(textStart_);
    if (escaped.size() > bounds_.textBytes) out_.resize(textStart_ + keptBytes(escaped));
    if (isClosed) out_ += '"';
}

/// How many of a text's escaped bytes stay: whole escapes, whole characters, and no half of a surrogate pair.
std::size_t Cutter::keptBytes(std::string_view escaped) const {
    std::size_t kept = 0;
    std::size_t lastEscape = std::string_view::npos;
    while (kept < escaped.size()) {
        const std::size_t step = escaped[kept] != '\\'                                   ? 1
                                 : kept + 1 < escaped.size() && escaped[kept + 1] == 'u' ? 6
                                                                                         : 2;
        if (kept + step > bounds_.textBytes) break;
        if (step > 1) lastEscape = kept;
        kept += step;
    }
    while (kept > 0 && kept < escaped.size() && (static_cast<unsigned char>(escaped[kept]) & 0xC0) == 0x80) --kept;
    const auto isHighSurrogate = [&](std::size_t at) {
        if (at + 6 != kept || escaped[at + 1] != 'u') return false;
        const auto digit = [&](std::size_t index) { return std::tolower(static_cast<unsigned char>(escaped[index])); };
        return digit(at + 2) == 'd' &&
               std::string_view("89ab").find(static_cast<char>(digit(at + 3))) != std::string_view::npos;
    };
    if (lastEscape != std::string_view::npos && isHighSurrogate(lastEscape)) kept = lastEscape;
    return kept;
}

/// Passes over the rest of a cut list or map; where its closing bracket is, or the end of the piece.
std::size_t Cutter::passOver(std::string_view piece, std::size_t at) {
    const auto closing = skipper_.closingOf(piece, at);
    if (!closing) return piece.size();
    mode_ = Mode::structure;
    return *closing;
}

}  // namespace json
