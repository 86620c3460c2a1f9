/*
 * Converts bytes to base64 text and back, in the standard and the URL-safe alphabet. Both
 * namespaces share `encodeWith` and `decodeWith` and differ in their alphabet and in what they
 * accept before decoding: one drops blanks, the other insists on full groups of four. A decode
 * gives all the bytes or none.
 */
#include "base/base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

struct Alphabet {
    std::string_view digits;
    std::array<std::int8_t, 256> values{};  // -1 for a byte that is no digit

    constexpr explicit Alphabet(std::string_view alphabetDigits) : digits(alphabetDigits) {
        values.fill(-1);
        for (std::size_t i = 0; i < digits.size(); ++i) {
            // The cast matters: a plain `char` may be negative and would index before the array.
            values[static_cast<unsigned char>(digits[i])] = static_cast<std::int8_t>(i);
        }
    }
};

constexpr Alphabet standard{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"};
constexpr Alphabet urlSafe{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"};

std::string encodeWith(const Alphabet& alphabet, std::string_view bytes) {
    std::string text;
    // Four digits for every three bytes begun, which is the exact length: 4 bytes give 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // At most four bits wait from the byte before, so `bitCount` never exceeds 12; older bits
        // above them are masked off by 63.
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += alphabet.digits[bits >> (bitCount - 6) & 63];
    }
    // Zeros fill up the last digit: the byte 77 ("M") gives 19 and then 16, so "TQ", padded to
    // "TQ==".
    if (bitCount > 0) text += alphabet.digits[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> decodeWith(const Alphabet& alphabet, std::string_view text) {
    // Padding is optional here, so "TQ" and "TQ==" decode alike. A third sign stays in the text
    // and fails as no digit.
    for (int pads = 0; pads < 2 && text.ends_with('='); ++pads) text.remove_suffix(1);
    const std::size_t tail = text.size() % 4;
    // A lone last digit carries six bits, too few for a byte.
    if (tail == 1) return std::nullopt;

    // A group of four digits at a time, straight into the output: a reply's megabytes pass in a moment.
    std::string bytes(text.size() / 4 * 3 + (tail == 0 ? 0 : tail - 1), '\0');
    const auto valueAt = [&](std::size_t at) {
        return static_cast<std::int32_t>(alphabet.values[static_cast<unsigned char>(text[at])]);
    };
    std::size_t out = 0;
    std::size_t at = 0;
    for (; at + 4 <= text.size(); at += 4) {
        const std::int32_t digits[] = {valueAt(at), valueAt(at + 1), valueAt(at + 2), valueAt(at + 3)};
        // One negative value makes the whole OR negative, so a single test covers four digits.
        if ((digits[0] | digits[1] | digits[2] | digits[3]) < 0) return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(digits[0] << 18 | digits[1] << 12 | digits[2] << 6 | digits[3]);
        bytes[out++] = static_cast<char>(bits >> 16);
        bytes[out++] = static_cast<char>(bits >> 8);
        bytes[out++] = static_cast<char>(bits);
    }
    // The last two or three digits give one or two bytes; the bits left over are dropped.
    std::uint32_t bits = 0;
    for (std::size_t digit = at; digit < text.size(); ++digit) {
        if (valueAt(digit) < 0) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(valueAt(digit));
    }
    // Twelve bits hold one byte and four spare ones: "TQ" is 1232, and 1232 >> 4 is 77.
    if (tail == 2) bytes[out] = static_cast<char>(bits >> 4);
    if (tail == 3) {
        bytes[out] = static_cast<char>(bits >> 10);
        bytes[out + 1] = static_cast<char>(bits >> 2);
    }
    return bytes;
}

}  // namespace

namespace base64 {

std::string encode(std::string_view bytes) {
    return encodeWith(standard, bytes);
}

std::optional<std::string> decode(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    // Text without blanks is decoded in place; only the rest pays for a copy.
    if (std::ranges::none_of(text, isBlank)) return decodeWith(standard, text);
    std::string compact(text);
    std::erase_if(compact, isBlank);
    return decodeWith(standard, compact);
}

}  // namespace base64

namespace urlBase64 {

std::string encode(std::string_view bytes) {
    return encodeWith(urlSafe, bytes);
}

std::optional<std::string> decode(std::string_view text) {
    // Stricter than the standard `decode`: "TQ" without its padding is refused, while what
    // `encode` gives always passes.
    if (text.size() % 4 != 0) return std::nullopt;
    return decodeWith(urlSafe, text);
}

}  // namespace urlBase64
