#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace art {

/// Keeps empty pieces; an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator);
/// Splits at blanks; double quotes hold a word together and are dropped.
std::vector<std::string> words(std::string_view line);
/// One entry per UTF-8 character.
std::vector<std::string> characters(std::string_view text);
void replaceAll(std::string& text, std::string_view from, std::string_view to);
/// Throws unless the whole text is a number.
double toNumber(std::string_view text);
/// The same on every machine, unlike std::hash.
std::uint64_t stableHash(std::string_view text);

}  // namespace art
