#pragma once

#include <map>
#include <string>
#include <string_view>

/// Percent-encoding, as web forms use it.
namespace percent {

/// Keeps ASCII letters, digits, "." and "-", turns a space into "+" and every other byte into %XX in capitals.
std::string encode(std::string_view text);

/// "+" is a space; a "%" without two hexadecimal digits stands for itself.
std::string decode(std::string_view text);

/// The decoded fields of "a=1&b=2"; of two with one name the later holds.
std::map<std::string, std::string> decodeForm(std::string_view form);

}  // namespace percent
