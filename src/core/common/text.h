#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Rough measures of UTF-8 text, in units where a Chinese character counts 2 and an ordinary Latin one 1.
namespace common {

/// The number of characters.
int ulen(std::string_view text);

/// The length in units; every single-byte character counts 1.
int wlen(std::string_view text);

/// The width in units; narrow and wide Latin characters count less and more than 1.
double countLen(std::string_view text);

/// The characters in order, without the bytes that belong to none.
std::vector<std::string> ustring(std::string_view text);

/// The pieces between separators, empty ones included; no piece for an empty text.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// A placeholder of a text, such as "{role_name}", and what takes its place.
struct Filling {
    std::string_view field;
    std::string_view value;
};

/// The text with every placeholder in it filled, in one pass from the start: a value is put in as it stands, even
/// when it holds a placeholder itself (a player may be named "{role_name}"). Where two fields start at the same
/// place, the first listed is taken.
std::string fill(std::string_view text, std::initializer_list<Filling> fillings);

/// The text with every `field` in it filled with `value`, in one pass.
std::string replaceAll(std::string_view text, std::string_view field, std::string_view value);

/// Lines by `wlen`. A line ends once it reaches the width, so it may overshoot: by one unit at a Chinese character,
/// by two at a four-byte one, which costs the 3 units that it counts.
std::vector<std::string> cut(std::string_view text, double lineWidth);

/// Lines by `countLen`, without those that hold only spaces.
std::vector<std::string> cutString(std::string_view text, double lineWidth);

}  // namespace common
