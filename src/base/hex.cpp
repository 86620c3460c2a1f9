/*
 * Converts bytes to hexadecimal digits and back.
 */
#include "base/hex.h"

#include <charconv>

namespace hex {

std::string encode(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, as a negative char would give a bad index; 0xAF gives digits 10 and 15, "af".
    for (const unsigned char byte : bytes) {
        text += digits[byte / 16];
        text += digits[byte % 16];
    }
    return text;
}

std::optional<std::string> decode(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const char* pair = text.data() + i;
        unsigned char byte = 0;
        // Both characters must be consumed: "7g" stops after one and is refused.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace hex
