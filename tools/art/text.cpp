/*
 * Small helpers that cut, change and convert text byte by byte and share no state. Malformed input
 * throws in the word splitter and the number parser.
 */
#include "text.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace art {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> found;
    bool quoted = false;
    bool inWord = false;
    for (char letter : line) {
        // Word and quotation are tracked apart, so a\"b c\"d gives the one word ab cd, and a bare
        // pair of quotes gives an empty word.
        if (!quoted && (letter == ' ' || letter == '\t')) {
            inWord = false;
            continue;
        }
        if (!inWord) {
            found.emplace_back();
            inWord = true;
        }
        if (letter == '"') {
            quoted = !quoted;
        } else {
            found.back() += letter;
        }
    }
    if (quoted) {
        throw std::runtime_error("a quotation is not closed");
    }
    return found;
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> found;
    for (char byte : text) {
        // UTF-8 continuation bytes have the top bits 10; they join the entry begun by their lead
        // byte.
        const bool continues = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (!continues || found.empty()) {
            found.emplace_back();
        }
        found.back() += byte;
    }
    return found;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so replacing a with aa ends. `from` must not be
    // empty, as that matches everywhere.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

double toNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The second test rejects trailing text: 12px parses as 12 but stops at the p.
    if (result.ec != std::errc() || result.ptr != end) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

std::uint64_t stableHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    // This is 64-bit FNV-1a; the cast keeps the result independent of whether char is signed.
    for (char byte : text) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
    return hash;
}

}  // namespace art
