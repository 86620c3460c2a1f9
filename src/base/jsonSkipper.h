#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace json {

/// Finds where a list or map that is open ends, reading only its structure, a piece at a time: a block of 64 bytes at
/// once where the processor allows, and byte by byte where escapes are. Brackets inside its texts count for nothing.
class Skipper {
public:
    /// Begins with one list or map open: just past its opening bracket, or anywhere between its entries.
    void start() {
        depth_ = 1;
        isInText_ = false;
        isEscapeOpen_ = false;
        isFlat_ = true;
    }

    /// Whether what was read up to the closing bracket holds no list or map and no escape.
    bool isFlat() const { return isFlat_; }

    /// Where the closing bracket lies in `piece` from `at`, or nothing when the piece ends first.
    std::optional<std::size_t> closingOf(std::string_view piece, std::size_t at) {
        const std::size_t closing = closingFrom(piece, at);
        return closing == none ? std::nullopt : std::optional(closing);
    }

private:
    /// Found nowhere. Positions are passed without `std::optional`, which costs a stall on the way out of each call.
    static constexpr std::size_t none = SIZE_MAX;

    std::size_t closingFrom(std::string_view piece, std::size_t at) {
#if defined(__SSE2__)
        // Held in locals, which the bytes read cannot alias.
        std::size_t depth = depth_;
        bool isInText = isInText_;
        for (; at + blockSize <= piece.size(); at += blockSize) {
            const auto marks = marksOf(piece.data() + at);
            // Most blocks of a long list hold no mark of its structure, or lie wholly within a text.
            if ((marks.quotes | marks.backslashes) == 0 && (isInText || (marks.opens | marks.closes) == 0) &&
                !isEscapeOpen_) {
                continue;
            }
            if (marks.backslashes != 0 || isEscapeOpen_) {
                // Escapes are rare: such a block is read byte by byte.
                depth_ = depth;
                isInText_ = isInText;
                if (const auto closing = closingOfBytes(piece, at, at + blockSize); closing != none) return closing;
                depth = depth_;
                isInText = isInText_;
                continue;
            }
            const std::uint64_t inText = prefixXor(marks.quotes) ^ (isInText ? ~std::uint64_t{} : 0);
            const std::uint64_t opens = marks.opens & ~inText;
            const std::uint64_t closes = marks.closes & ~inText;
            isInText = inText >> 63 != 0;
            // A block that closes fewer brackets than are open cannot end what is passed over.
            if (bitCount(closes) < depth) {
                depth = depth + bitCount(opens) - bitCount(closes);
                if (opens != 0) isFlat_ = false;
            } else if (const auto closing = closingIn(opens, closes, depth); closing != none) {
                if ((opens & ((std::uint64_t{1} << closing) - 1)) != 0) isFlat_ = false;
                return at + closing;
            } else if (opens != 0) {
                isFlat_ = false;
            }
        }
        depth_ = depth;
        isInText_ = isInText;
#endif
        return closingOfBytes(piece, at, piece.size());
    }

    std::size_t closingOfBytes(std::string_view piece, std::size_t at, std::size_t end) {
        for (; at < end; ++at) {
            const char byte = piece[at];
            if (isInText_) {
                if (isEscapeOpen_) {
                    isEscapeOpen_ = false;
                } else if (byte == '\\') {
                    isEscapeOpen_ = true;
                    isFlat_ = false;
                } else if (byte == '"') {
                    isInText_ = false;
                }
            } else if (byte == '"') {
                isInText_ = true;
            } else if (byte == '[' || byte == '{') {
                ++depth_;
                isFlat_ = false;
            } else if ((byte == ']' || byte == '}') && --depth_ == 0) {
                return at;
            }
        }
        return none;
    }

#if defined(__SSE2__)
    static constexpr std::size_t blockSize = 64;

    /// The bits set: `std::popcount` is a call where the processor's own count may not be assumed.
    static std::size_t bitCount(std::uint64_t bits) {
        bits -= bits >> 1 & 0x5555555555555555;
        bits = (bits & 0x3333333333333333) + (bits >> 2 & 0x3333333333333333);
        bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F;
        return static_cast<std::size_t>((bits * 0x0101010101010101) >> 56);
    }

    /// Where in a block the brackets open come to none, counting on from `depth`.
    static std::size_t closingIn(std::uint64_t opens, std::uint64_t closes, std::size_t& depth) {
        for (std::uint64_t left = opens | closes; left != 0; left &= left - 1) {
            const int bit = std::countr_zero(left);
            if (opens >> bit & 1) {
                ++depth;
            } else if (--depth == 0) {
                return static_cast<std::size_t>(bit);
            }
        }
        return none;
    }

    /// A bit for each byte of a block that is such a mark.
    struct Marks {
        std::uint64_t quotes = 0;
        std::uint64_t backslashes = 0;
        std::uint64_t opens = 0;
        std::uint64_t closes = 0;
    };

    static Marks marksOf(const char* block) {
        const auto bitsOf = [](__m128i matches, int part) {
            return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(matches))) << 16 * part;
        };
        const auto quote = _mm_set1_epi8('"');
        const auto backslash = _mm_set1_epi8('\\');
        // "[" and "{", and "]" and "}", differ only in the bit of 0x20.
        const auto fold = _mm_set1_epi8(0x20);
        const auto open = _mm_set1_epi8('{');
        const auto close = _mm_set1_epi8('}');
        Marks marks;
        const auto add = [&](int part) {
            const auto bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block) + part);
            const auto folded = _mm_or_si128(bytes, fold);
            marks.quotes |= bitsOf(_mm_cmpeq_epi8(bytes, quote), part);
            marks.backslashes |= bitsOf(_mm_cmpeq_epi8(bytes, backslash), part);
            marks.opens |= bitsOf(_mm_cmpeq_epi8(folded, open), part);
            marks.closes |= bitsOf(_mm_cmpeq_epi8(folded, close), part);
        };
        add(0);
        add(1);
        add(2);
        add(3);
        return marks;
    }

    /// Each bit the parity of the bits up to it: with the quotes, the bytes from an opening quote to its closing one.
    static std::uint64_t prefixXor(std::uint64_t bits) {
        bits ^= bits << 1;
        bits ^= bits << 2;
        bits ^= bits << 4;
        bits ^= bits << 8;
        bits ^= bits << 16;
        bits ^= bits << 32;
        return bits;
    }
#endif

    /// The brackets open, whether a text is, and whether the last byte read is a backslash that escapes the next.
    std::size_t depth_ = 0;
    bool isInText_ = false;
    bool isEscapeOpen_ = false;
    bool isFlat_ = true;
};

/// Finds the closing quote of a text that arrives in pieces.
class TextEnd {
public:
    /// Where the closing quote lies in `piece` from `at`, where this piece's part of the text begins; nothing when
    /// the piece ends first.
    std::optional<std::size_t> quoteIn(std::string_view piece, std::size_t at) {
        for (std::size_t from = at;;) {
            const void* found = std::memchr(piece.data() + from, '"', piece.size() - from);
            if (!found) {
                isEscapeOpen_ = isEscaped(piece, at, piece.size());
                return std::nullopt;
            }
            const auto quote = static_cast<std::size_t>(static_cast<const char*>(found) - piece.data());
            if (!isEscaped(piece, at, quote)) {
                isEscapeOpen_ = false;
                return quote;
            }
            from = quote + 1;
        }
    }

private:
    /// An odd run of backslashes before `end`, with the escape left open by an earlier piece when the run reaches
    /// back to `from`.
    bool isEscaped(std::string_view piece, std::size_t from, std::size_t end) const {
        std::size_t slashes = 0;
        while (end - slashes > from && piece[end - 1 - slashes] == '\\') ++slashes;
        const bool isOdd = slashes % 2 == 1;
        return end - slashes == from ? isOdd != isEscapeOpen_ : isOdd;
    }

    /// Whether the last byte read is a backslash that escapes the next.
    bool isEscapeOpen_ = false;
};

}  // namespace json
