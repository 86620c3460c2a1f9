#include "base/base64.h"

#include <array>
#include <cstdint>

namespace {

struct Alphabet {
    std::string_view digits;
    std::array<std::int8_t, 256> values{};  // -1 for a byte that is no digit

    constexpr explicit Alphabet(std::string_view alphabetDigits) : digits(alphabetDigits) {
        values.fill(-1);
        for (std::size_t i = 0; i < digits.size(); ++i) {
            values[static_cast<unsigned char>(digits[i])] = static_cast<std::int8_t>(i);
        }
    }
};

constexpr Alphabet standard{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"};
constexpr Alphabet urlSafe{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"};

std::string encodeWith(const Alphabet& alphabet, std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += alphabet.digits[bits >> (bitCount - 6) & 63];
    }
    if (bitCount > 0) text += alphabet.digits[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> decodeWith(const Alphabet& alphabet, std::string_view text) {
    for (int pads = 0; pads < 2 && text.ends_with('='); ++pads) text.remove_suffix(1);
    if (text.size() % 4 == 1) return std::nullopt;

    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char digit : text) {
        if (alphabet.values[digit] < 0) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(alphabet.values[digit]);
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes += static_cast<char>(bits >> bitCount);
    }
    return bytes;
}

}  // namespace

namespace base64 {

std::string encode(std::string_view bytes) {
    return encodeWith(standard, bytes);
}

std::optional<std::string> decode(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    return decodeWith(standard, compact);
}

}  // namespace base64

namespace urlBase64 {

std::string encode(std::string_view bytes) {
    return encodeWith(urlSafe, bytes);
}

std::optional<std::string> decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    return decodeWith(urlSafe, text);
}

}  // namespace urlBase64
