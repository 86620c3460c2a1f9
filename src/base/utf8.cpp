/*
 * Converts between UTF-8 bytes and code points, and counts, splits and cuts text by character.
 * Reading goes through characterAt, which gives one character and the number of bytes it takes;
 * callers advance by that size, which is at least 1, so their loops end. Writing goes through
 * append, which picks the shortest form.
 */
#include "base/utf8.h"

#include <array>

namespace utf8 {
namespace {

// The lowest character that may take 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> lowestOfSize{0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 4> leadMarkOfSize{0, 0xC0, 0xE0, 0xF0};

// The defaults are the answer for a bad byte: one replacement character of one byte, so that
// reading resumes at the very next byte.
struct Character {
    char32_t value = replacementCharacter;
    std::size_t size = 1;
};

bool isScalar(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// Needs an offset below the text's size.
Character characterAt(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80) return {lead, 1};
    if (lead < 0xC0 || lead >= 0xF8) return {};
    const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (size > text.size() - offset) return {};

    // For E2 82 AC: 0xE2 - 0xE0 is 2, then 2 << 6 | 0x02 is 0x82, then 0x82 << 6 | 0x2C is 0x20AC.
    char32_t value = lead - leadMarkOfSize[size - 1];
    for (std::size_t i = 1; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if ((byte & 0xC0) != 0x80) return {};
        value = value << 6 | (byte & 0x3Fu);
    }
    // Refuses overlong forms too: C0 80 comes to 0, below the 0x80 where two bytes begin.
    if (value < lowestOfSize[size - 1] || !isScalar(value)) return {};
    return {value, size};
}

std::size_t skip(std::string_view text, std::size_t offset, std::size_t characters) {
    for (; characters > 0 && offset < text.size(); --characters) offset += characterAt(text, offset).size;
    return offset;
}

void append(std::string& text, char32_t value) {
    if (!isScalar(value)) value = replacementCharacter;
    // Counts the bytes after the lead. The table starts with 0, so the search stops there at the
    // latest.
    std::size_t following = lowestOfSize.size() - 1;
    while (value < lowestOfSize[following]) --following;
    text += static_cast<char>(leadMarkOfSize[following] | value >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (value >> (6 * following) & 0x3F));
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const auto character = characterAt(text, offset);
        characters += character.value;
        offset += character.size;
    }
    return characters;
}

std::string encode(char32_t character) {
    std::string text;
    append(text, character);
    return text;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) append(text, character);
    return text;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += characterAt(text, offset).size) ++count;
    return count;
}

std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> characters;
    // Bad bytes are kept as they are, so the pieces joined give the text again.
    for (std::size_t offset = 0; offset < text.size(); offset += characters.back().size()) {
        characters.emplace_back(text.substr(offset, characterAt(text, offset).size));
    }
    return characters;
}

std::string substr(std::string_view text, std::size_t first, std::size_t count) {
    const auto begin = skip(text, 0, first);
    return std::string(text.substr(begin, skip(text, begin, count) - begin));
}

std::string repair(std::string_view text) {
    return encode(decode(text));
}

}  // namespace utf8
