#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Every function accepts any bytes: each byte that is not part of a well-formed sequence counts as one character.
namespace utf8 {

inline constexpr char32_t replacementCharacter = U'\uFFFD';

/// Bad bytes become replacement characters.
std::u32string decode(std::string_view text);

/// Surrogates and values beyond Unicode become replacement characters.
std::string encode(char32_t character);
std::string encode(std::u32string_view characters);

std::size_t length(std::string_view text);

/// The bytes of each character.
std::vector<std::string> split(std::string_view text);

/// At most `count` characters from the character at `first` (counted from 0); empty past the end.
std::string substr(std::string_view text, std::size_t first, std::size_t count = std::string::npos);

/// The text with its bad bytes turned into replacement characters.
std::string repair(std::string_view text);

}  // namespace utf8
